/*
 * Holds one process-wide switch, on until a caller changes it.
 */
#include "effects/passing_pictures.h"

namespace {
bool shown_now = true;
}  // namespace

void ShowPassingPictures(bool shown) {
    shown_now = shown;
}

bool PassingPicturesShown() {
    return shown_now;
}
