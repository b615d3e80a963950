// Command and result ids shared by every dialog: the two standard buttons carry
// the ids of the results they produce, and message boxes answer with the id of
// the button the user pressed.
#pragma once

namespace camtune {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
// Save and Discard of the question about unsaved edits (no classic box has them).
inline constexpr int IDSAVE = 100;
inline constexpr int IDDISCARD = 101;

// Labels that no code addresses share this id; they are not kept by id.
inline constexpr int IDC_STATIC = -1;

}  // namespace camtune
