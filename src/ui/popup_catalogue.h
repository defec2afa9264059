#pragma once

// The fixed messages of the yes/no popup: which LabelInfo row each kind shows and whether it
// asks a question (no and yes) or only informs (a single OK).
struct PopupKindInfo {
    int kind;
    int row;          // LabelInfo row
    bool okOnly;      // one button, the OK, in the no button's place
    int notice = -1;  // NoticeInfo row shown instead of the LabelInfo row when set
};

// The refusals that say why in words of their own.
inline constexpr int kPurseFullKind = 24;
inline constexpr int kBoxItemExpiredKind = 25;

// The entry of `kind`, or null for a kind the catalogue does not have.
const PopupKindInfo* FindPopupKind(int kind);

// Every entry, in kind order.
const PopupKindInfo* PopupKinds(int& count);
