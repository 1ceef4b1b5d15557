#pragma once
// Installs the catch-all every screen handler runs in: an exception that escapes a handler is
// recorded under the handler's name with the unexpected-exception message and shown as the system
// error, and never reaches Qt's event loop.
void InstallHandlerGuard();
