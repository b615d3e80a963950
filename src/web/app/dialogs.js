// The main window's dialogs: the Timer and the On/Off pairs' dialogs.

// The pair's dialog, opened when its On is chosen; true when it ended with OK
// (the pair is then On), false otherwise (the pair stays Off).
export async function openPairDialog(pair) {
  return pair < 0;
}

// The Timer dialog.
export async function openTimer() {}
