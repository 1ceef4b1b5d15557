#pragma once
// What the detail dialogs of an input screen share. The screen makes one per click, with itself as
// the owner and the index of the certificate it shows; the dialog reads that certificate, and on
// "入力完了" gathers, checks (its own screen kind) and stores only its own items, which reach the
// XML with the screen's next completion: a dialog never converts. A failed check shows its box,
// focuses the item's control and marks it yellow. "閉じる", Escape and the close box ask message 42.
// Enter never ends a dialog by itself: in an edit or a list it presses "入力完了" where that is the
// dialog's default button, else it does nothing.
//
// A certificate that cannot be read leaves nothing to edit: the dialog shows the system error and
// ends with 0 rather than open blank.
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"

class ZqCViewController;
class ZqCRezodeCtrl;

class ZqCDetailDlg : public platform::Dialog {
    Q_OBJECT
  public:
    enum RowKind { ROW_EDIT = 0, ROW_ERA = 4 };
    // One item of the dialog: an edit's text as typed, or an era list's era number ("" for blank).
    struct Row {
        int kind;
        DATA_KEY key;
        int control;
    };
    struct Setup {
        const char* title;      // UTF-8, the window's
        const char* className;  // "ZqCE101_Dlg": the trace's names are "<class>::<handler>"
        const char* completeHandler;
        const char* closeHandler;
        int screenKind;  // for verifyDeductionData
        int completeId;
        int closeId;
        int closedResult;  // the result of a confirmed close
        bool completeIsDefault;  // "入力完了" is the default button
    };

    ZqCDetailDlg(Setup setup, const std::vector<platform::ControlRow>& controls, std::vector<Row> rows,
                 QWidget* parent);

    bool onInitDialog() override;
    void onCancel() override;

    ZqCViewController* m_pViewCtrl = nullptr;  // kept for the opener's sake; the dialog needs none
    ZqCRezodeCtrl* m_pRezodeCtrl = nullptr;
    int m_Index = -1;

  protected:
    // The controls' own preparation (lists, pages), before the certificate is read.
    virtual void PrepareControls() {}
    // By default the rows: shows the certificate's items (an absent one as empty).
    virtual void LoadItems(const DataKeyMap& record);
    // By default the rows: exactly the dialog's own items.
    virtual DataKeyMap GatherItems();
    // After the box of a failed check: by default the first row with the item takes the focus and
    // the mark (no row, nothing changes).
    virtual void FocusError(const ErrorInfo& error);
    virtual void ClearError();
    // After a passed check, before storing.
    virtual void PrepareStore(DataKeyMap&) {}

    void OnBnClickedComplete();
    void OnBnClickedClose();
    std::string HandlerName(const char* handler) const;
    const std::vector<Row>& rows() const { return m_Rows; }

  private:
    Setup m_Setup;
    std::vector<Row> m_Rows;
    int m_ErrorControl = 0;
};
