#pragma once
// The process-wide error trace: every failure the program detects is recorded here with its source
// positions, written to the day's log file and, when a handler decides so, shown as the system-error
// box with a short error code. Texts are CP932.
#include <string>

#include "utility/SourceLocation.h"

enum ErrorKind {
    ERRKIND_UNKNOWN = 1,
    ERRKIND_NO_MEMORY = 2,
    ERRKIND_BAD_ARGUMENT = 3,
    ERRKIND_EXCEPTION = 4,
    ERRKIND_BAD_POINTER = 5,
    ERRKIND_NOT_IMPLEMENTED = 6,
    ERRKIND_NO_INTERFACE = 7,
    ERRKIND_FAILURE = 8,
};

// Reporting.
void SetErrorKind(int kind, int result);
void PushErrorTrace(const char* file, int line, const char* function, const char* message, int result);
// The usual form: file, line and Class::Method are taken from the call site.
void PushErrorTrace(const std::string& message, int result,
                    SourceLocation site = SourceLocation::current());
// For sites that name their function text themselves.
void PushErrorTraceIn(const std::string& function, const std::string& message, int result,
                      SourceLocation site = SourceLocation::current());
void ShowSystemError();
// What ShowSystemError writes to the log (the pending trace and its code), without the box: for a
// failure whose code reaches the user in the caller's own error record.
void LogSystemError();
// Writes the pending trace to the log at once, without a code, and clears it: for a failure whose
// cause the user may look up in the log while the program still runs.
void WriteErrorTrace();
void MakeErrorCode(std::string& out);

// A message handler's catch-all: kind 4, the unexpected-exception record, and the box.
void ReportUnexpectedException(SourceLocation site = SourceLocation::current());

// Lifecycle, driven by the application object.
void ResetErrorTrace();
void EnableErrorLog();
void DeleteOldErrorLogs();
void FlushErrorTrace();

// "Class::Method" of a compiler's function signature, as the trace records it.
std::string TraceFunctionName(const char* signature);
