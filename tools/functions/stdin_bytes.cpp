// Standard input read as bytes, for every program that reads it: the programs take each byte as it
// comes, and a CR LF pair as one line end, themselves, so nothing may translate their input on the way.
// Each such program holds a copy of what follows the includes, written by tools/copy-functions at the
// end of its main.cpp and announced at its top by the line below.
// Announced as: Standard input is read as bytes on every platform, set up at the end of this file.
// Held by the programs that call: scanf getchar read_line read_int read_char get_byte peek_byte
#include <cstdio>

// On Windows standard input starts in text mode, where a byte 26 ends the input and a CR LF pair
// arrives as a lone LF; it is switched to binary mode before main runs. Standard output keeps text
// mode, so each LF goes out as CR LF, the platform's line end, and a file that the program opens
// itself gets the mode its open asks for. Elsewhere standard input is bytes already.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
static const int stdin_mode = _setmode(_fileno(stdin), _O_BINARY);
#endif
