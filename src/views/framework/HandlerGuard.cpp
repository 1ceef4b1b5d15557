/*
 * Routes every guarded handler body through one catch-all that records the handler's site and
 * shows the system error.
 */
#include "views/framework/HandlerGuard.h"

#include "platform/Cp932.h"
#include "platform/Form.h"
#include "utility/ErrorTrace.h"

void InstallHandlerGuard() {
    platform::setHandlerGuard([](const platform::HandlerSite& site, const std::function<void()>& body) {
        try {
            body();
        } catch (...) {
            SetErrorKind(ERRKIND_EXCEPTION, 0);
            PushErrorTrace(site.file, site.line, site.name, "予期せぬ例外が発生しました。"_mb.c_str(), 0);
            ShowSystemError();
        }
    });
}
