#pragma once

// The keyboard's help in the options panel, in language `lang` (0 Korean, 1 English,
// 2 Japanese): which key stands for which touch, and the window's own keys.
const char* KeyHelpText(int lang);
