#pragma once

#include <nlohmann/json.hpp>

// Every content table as one JSON object, the answer of the `content` command.
nlohmann::json BuildContentJson();
