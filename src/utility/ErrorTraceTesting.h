#pragma once
// Tests start every case from the state of a freshly started process.
#include <string>

void ResetErrorTraceState();
// The rendered, not yet written trace (CP932), for tests that look at a pending trace.
std::string PeekErrorTrace();
