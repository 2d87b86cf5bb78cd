#pragma once
// File and folder tests of the table object.

// True iff an entry of that name exists and is not a folder.
bool FileExists(const char* path);
// True iff the path's attributes can be read and mark a folder.
bool FolderExists(const char* path);
