#pragma once

// Fills the navigation registry (ui/screen_navigation.h) with every screen of the game.
// The program and the application object call it before the first scene; calling it again
// changes nothing.
void RegisterScreens();
