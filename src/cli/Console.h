// What camtune-cli needs of the terminal and the standard streams beyond
// reading and writing bytes. A Linux terminal and a Windows console differ
// here; the commands see only these calls.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace camtune::cli {

enum class StandardStream { Input, Error };

// Whether the stream is a person's terminal (a console window on Windows)
// rather than a file, a pipe or a device such as NUL.
bool IsTerminal(StandardStream stream);

// Held by main for the program's whole run. Standard output and standard error
// carry UTF-8 bytes exactly as written, so a file or pipe gets the same bytes
// on every system, and standard input is read as bytes. On Windows the
// console's output code page becomes UTF-8 (Chinese messages print as text)
// and the old one is put back at the end, Ctrl+C included; output to a
// console keeps the console's own line ends.
class ConsoleSession {
 public:
  ConsoleSession();
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;
};

// Every camtune-cli run holds a configuration, and with it the camera's
// passwords: the process is made not dumpable (no core file, no other user's
// debugger) on Linux, as programs holding passwords do. Elsewhere nothing.
void ProtectSecretsInMemory();

// Writes what standard output holds and closes it: 0, or the cause of the
// first write or close that failed (-1 where the system gives none).
int CloseStandardOutput();

// Flushes standard output and standard error at the end of a run and checks
// that they were written: a write or close error is exit status 2 with a
// message on standard error (where it can still be written) instead of
// `status`. A reader that went away (a closed pipe, `| head`) ends the program
// quietly, as the system ends other tools (SIGPIPE).
int FinishOutput(int status);

// One byte of standard input, read without any buffering, so that a password
// leaves no copy in a stream buffer: 1 when `c` holds it, 0 at the end of the
// input, below 0 on an error.
int ReadInputByte(char& c);

// The longest line read from standard input or the terminal (a password, a
// secret value). Reading stops there, so that a device or a pipe that never
// ends its line (/dev/zero, an endless writer) is refused, not read for ever.
inline constexpr std::size_t kMostInputLineBytes = 65536;

// How reading a line ended: a line (the last one may lack its line end), the
// end of the input before a byte or a line end, or more than
// kMostInputLineBytes bytes before the line end, where reading stopped.
enum class InputLine { Read, Ended, TooLong };

// "the input line is longer than 65536 bytes": why a TooLong line is refused.
std::string InputLineTooLongReason();

// Reads standard input byte by byte (ReadInputByte) up to a line end, the end
// of the input or the limit, handing each byte before the line end to `take`.
InputLine ReadInputLine(const std::function<void(char)>& take);

// Shows `prompt` on standard error and reads one line from the terminal with
// echo off, handing its characters (UTF-8 bytes) to `take` one by one; the line
// end is not handed over, and neither is anything past the limit. Echo comes
// back before it returns, and also when the program is ended meanwhile. Ended
// when the terminal cannot be set, or the input ended before a character or a
// line end.
InputLine ReadHiddenLine(const char* prompt, const std::function<void(char)>& take);

// The folder of the program file, where an installed program finds the files
// it carries; empty when unknown. `argv0` is the name the program was started
// by: Windows gives a program found on the PATH its bare name there, so the
// system is asked instead.
std::filesystem::path ProgramFolder(const char* argv0);

}  // namespace camtune::cli
