#pragma once

// Where the jukebox goes among count songs (count > 0); indexes outside the table are brought back in.
int JukeboxNext(int index, int count);
int JukeboxPrev(int index, int count);
// After a song ends: the same song in loop mode, else the next one.
int JukeboxAfterEnd(int index, int count, bool loop);
