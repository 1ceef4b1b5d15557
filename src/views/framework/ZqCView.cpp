/*
 * Stores the screen's two ids and the two controllers it is handed; ResetState forgets which
 * screen called it.
 */
#include "views/framework/ZqCView.h"

ZqCView::ZqCView(int screenId, int markerId) : m_ScreenId(screenId), m_MarkerId(markerId) {}

void ZqCView::SetControllers(ZqCViewController* viewController, ZqCRezodeCtrl* rezodeCtrl) {
    m_pViewController = viewController;
    m_pRezodeCtrl = rezodeCtrl;
}

void ZqCView::ResetState() {
    m_FromView = 0;
}
