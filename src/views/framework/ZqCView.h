#pragma once
// What every screen offers the view controller: a form shown in the main frame, made once at start,
// handed the two controllers, initialised hidden, and then shown by SwitchView with the screen that
// called it and, for input screens, the entry to show.
#include "platform/Form.h"

class ZqCViewController;
class ZqCRezodeCtrl;

class ZqCView : public platform::Form {
    Q_OBJECT
  public:
    // screenId: the screen's own id (its template id); markerId: its bottom marker, 0 for none.
    ZqCView(int screenId, int markerId);

    virtual void SetControllers(ZqCViewController* viewController, ZqCRezodeCtrl* rezodeCtrl);
    // Once, right after the screen is made, while it is hidden.
    virtual void OnInitialUpdate() {}
    // Every time the screen is shown; `index` is the entry to show (-1 a new one) on input screens,
    // and -1 for the screens that take none.
    virtual void InitView(int index) = 0;
    // Back to the state before first use, as the view controller's reset of the run wants it.
    virtual void ResetState();

    void SetFromView(int fromView) { m_FromView = fromView; }
    int GetFromView() const { return m_FromView; }
    int screenId() const { return m_ScreenId; }
    int markerId() const { return m_MarkerId; }

  protected:
    ZqCViewController* m_pViewController = nullptr;
    ZqCRezodeCtrl* m_pRezodeCtrl = nullptr;
    int m_FromView = 0;

  private:
    int m_ScreenId;
    int m_MarkerId;
};
