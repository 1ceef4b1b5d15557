#pragma once
// The page a mode's main screen shows until the screen itself exists: a form without controls that
// carries the main screen's id, so that switching and sizing work as they will with the real one.
#include "views/shell/ZqCView.h"

class ZqCEmptyView : public ZqCView {
    Q_OBJECT
  public:
    ZqCEmptyView(int screenId, int markerId);
    void InitView(int) override {}
};
