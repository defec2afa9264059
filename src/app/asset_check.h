#pragma once

#include <string>

// Whether `folder` holds the generated assets: its manifest.txt and every file it lists. The
// game cannot show a title without them, and a black window says nothing about why; so the
// run stops first with one line naming the folder and the first file it lacks.
bool AssetFolderComplete(const std::string& folder, std::string& error);
