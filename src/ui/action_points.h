#pragma once

// Action points: one point comes back every kRecoverySeconds of wall-clock time, also while
// the game is closed, up to the cap.
inline constexpr int kRecoverySeconds = 180;

// The catch-up of start-up and of a return to the foreground: below the cap, every whole
// recovery period since the stored stamp gives a point (never past the cap) and the stamp
// becomes now. At or above the cap nothing changes, not even the stamp. A stamp in the
// future (the clock was set back) gives nothing rather than taking points away.
void CatchUpActionPoints();

// A return to the foreground: the catch-up, then the recovery count restarts from the fresh
// stamp's place in its period.
void CatchUpActionPointsOnForeground();

// The chapter popup's action points, taken when it opened, that a game closed with the popup
// open never gave back: paid once at the next start, on top of the catch-up (they may pass
// the cap, as an abandon's refund does).
void PayPendingChapterRefund();

// How far the knight's experience fills the bar towards the next level:
// exp / ExpToNextLevel(level); 0 for a level without a next-level amount.
float ExperienceFraction(int level, int exp);
