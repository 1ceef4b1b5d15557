/*
 * Builds a form from an empty control table under the given ids.
 */
#include "views/shell/ZqCEmptyView.h"

ZqCEmptyView::ZqCEmptyView(int screenId, int markerId) : ZqCView(screenId, markerId) {
    build({});
}
