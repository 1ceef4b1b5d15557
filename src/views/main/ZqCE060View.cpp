#include "views/main/ZqCE060View.h"

#include <QEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCViewController.h"

namespace {

enum ControlId {
    IDC_COUNT = 1188,
    IDC_LIST = 109,
    IDC_ROW_INDENT = 1205,  // the space before the button row that places it under the list
    IDC_BACK = 6,
    IDC_SAVE = 7,
    IDC_SIGN = 2200,
};

constexpr int kMainScreen = 141;
constexpr int kSignAndSave = 135;
constexpr int kMessageSaveFailed = 7;
constexpr int kMessageProceedToSign = 49;
constexpr int kResultWarnings = 2;

const std::vector<platform::ReportColumn> kColumns = {
    {"項番", 40},
    {"エラーレコード", 103},
    {"位置", 90},
    {"エラー内容", 425},
};

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    using platform::SameLine;
    static const std::vector<platform::ControlRow> rows = {
        {IDC_COUNT, ControlKind::Label, "250件のエラーが発生しました。", 0, platform::Bold},
        {0, ControlKind::Label, "CSVファイルのチェックを行った結果、以下のエラーが検出されました。"},
        {0, ControlKind::Label,
         "1～20件目のエラー内容を表示しています。それ以降のエラー内容はCSV出力して確認してください。"},
        {IDC_LIST, ControlKind::ReportList},
        {IDC_ROW_INDENT, ControlKind::Label, ""},
        {IDC_BACK, ControlKind::Button, "メイン画面へ戻る", 0, SameLine},
        {IDC_SAVE, ControlKind::Button, "CSV出力", 0, SameLine},
        {IDC_SIGN, ControlKind::Button, "署名付与へ進む", 0, SameLine | platform::Hidden},
        {ZqCE060View::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

}  // namespace

ZqCE060View::ZqCE060View() : ZqCView(kScreenId, kMarkerId) {
    build(controlTable());
    onClicked(IDC_SAVE, "ZqCE060View::OnBnClickedBE060Save", [this] { OnBnClickedBE060Save(); });
    onClicked(IDC_BACK, "ZqCE060View::OnBnClickedBE060Back", [this] { OnBnClickedBE060Back(); });
    onClicked(IDC_SIGN, "ZqCE060View::OnBnClickedBE060Sign", [this] { OnBnClickedBE060Sign(); });
    control(IDC_LIST)->installEventFilter(this);
}

bool ZqCE060View::eventFilter(QObject* watched, QEvent* event) {
    // The list takes the width the window gives it, and the buttons follow its centre.
    if (event->type() == QEvent::Resize && watched == control(IDC_LIST)) PlaceButtons();
    return ZqCView::eventFilter(watched, event);
}

void ZqCE060View::InitView(int) {
    platform::runGuarded({"ZqCE060View::InitView", __FILE__, __LINE__}, [this] {
        FillList();
        LayOutButtons();
        setFocusTo(IDC_SAVE);
    });
}

void ZqCE060View::FillList() {
    clearRows(IDC_LIST);
    // Every error of the run, though the list shows the first 20.
    setText(IDC_COUNT, std::to_string(m_pRezodeCtrl->getBatchConvertionXMLErrorCount()) +
                           "件のエラーが発生しました。"_mb);
    std::vector<CSVFileError> errors;
    m_pRezodeCtrl->getBatchConvertionXMLError(errors);
    setColumns(IDC_LIST, kColumns);
    for (std::size_t i = 0; i < errors.size(); ++i)
        addRow(IDC_LIST,
               {std::to_string(i + 1), errors[i].recordLabel, errors[i].columnLabel, errors[i].message});
}

void ZqCE060View::LayOutButtons() {
    setShown(IDC_SIGN, m_pViewController->GetConvertResult() == kResultWarnings);
    PlaceButtons();
}

void ZqCE060View::PlaceButtons() {
    // The indent, the buttons and the list all start at the content's margin, and the buttons stand
    // one spacing apart at their natural widths. The point under the list's centre is the centre of
    // "CSV出力" when "署名付与へ進む" stands beside it, else the middle of the gap before it.
    auto width = [this](int id) {
        return control(id)->sizeHint().expandedTo(control(id)->minimumSize()).width();
    };
    const int spacing = platform::Form::spacing();
    int fromIndent = spacing + width(IDC_BACK);  // the indent's right edge to the point
    fromIndent += isShown(IDC_SIGN) ? spacing + width(IDC_SAVE) / 2 : spacing / 2;
    control(IDC_ROW_INDENT)->setFixedWidth(std::max(0, control(IDC_LIST)->width() / 2 - fromIndent));
}

void ZqCE060View::OnBnClickedBE060Save() {
    const std::string path = ZqCViewController::SelectSaveFile(this);
    if (path.empty()) return;
    // A file that could not be written is said so rather than left for the user to find missing.
    if (m_pRezodeCtrl->saveCSVFileError(path)) return;
    ErrorInfo error;
    if (ZqCMsgDic::SetErrorInfo(0, "", kMessageSaveFailed, {}, error)) ShowErrorRecord(this, error);
}

void ZqCE060View::OnBnClickedBE060Back() {
    m_pViewController->ResetViews();
    m_FromView = 0;
    m_pViewController->SwitchView(kMainScreen, kScreenId, -1);
}

void ZqCE060View::OnBnClickedBE060Sign() {
    if (ZqCUtil::ShowConfirmMessage(this, kMessageProceedToSign,
                                    platform::MB_YESNO | platform::MB_ICONINFORMATION, {}) == platform::IDYES)
        m_pViewController->SwitchView(kSignAndSave, kScreenId, -1);
}
