/*
 * Pure index steps that wrap at both ends: of 3 songs, 2 steps on to 0.
 */
#include "game/title/jukebox/JukeboxSteps.h"

int JukeboxNext(int index, int count) { return (index < 0 || index >= count - 1) ? 0 : index + 1; }

// An index past the end goes to the last song: 7 of 3 gives 2.
int JukeboxPrev(int index, int count) { return (index <= 0 || index - 1 >= count) ? count - 1 : index - 1; }

int JukeboxAfterEnd(int index, int count, bool loop) { return loop ? index : JukeboxNext(index, count); }
