/*
 * Adapts the base controller to the salary withholding slip. Checking screen 30 and committing a
 * slip both add the common items under the record's own items. A commit builds the XML here,
 * converts it to CP932 and stores it by index. The form edition is found from the common items,
 * and two fixed record keys give the certificate ID and the contractor name.
 */
#include "controller/ZqCRezodeCtrlKGC.h"

#include <stdexcept>

#include "module/ZqCXMLConverterKGC.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

constexpr int kScreenSalarySlip = 30;

}  // namespace

ZqCRezodeCtrlKGC::ZqCRezodeCtrlKGC(int kind) : ZqCRezodeCtrl(kind) {}

bool ZqCRezodeCtrlKGC::verifyDeductionData(int screenKind, DataKeyMap& items, ErrorInfo& error) {
    if (screenKind != kScreenSalarySlip) return ZqCRezodeCtrl::verifyDeductionData(screenKind, items, error);
    // The slip's rules also read the main screen's items; an item typed on the page wins.
    DataKeyMap page = items;
    DataKeyMap common;
    m_Module.GetCommonData(common);
    page.insert(common.begin(), common.end());
    // The caller's map is left as it was typed; only the merged copy reaches the base check.
    return ZqCRezodeCtrl::verifyDeductionData(screenKind, page, error);
}

bool ZqCRezodeCtrlKGC::commit(int index) {
    // This is set before the try, so the index stays current even when the commit fails.
    m_CurrentIndex = index;
    try {
        DataKeyMap record;
        m_Module.GetDeductionCert(static_cast<unsigned>(index), record);
        DataKeyMap common;
        m_Module.GetCommonData(common);
        // insert skips keys already present, so a record item hides a common item with the same
        // key.
        record.insert(common.begin(), common.end());
        std::u16string xml;
        ZqCXMLConverterKGC(record).convertToXML(xml);
        auto text = platform::Cp932::fromUtf16(xml);
        // An empty result stops the commit before anything is stored.
        if (!text) {
            SetErrorKind(ERRKIND_FAILURE, 0);
            PushErrorTrace("SYSTEMERROR:源泉徴収票のXMLを変換できません。"_mb, 0);
            return false;
        }
        return m_Module.UpsertXML(index, *text, std::nullopt);
    } catch (const std::logic_error& e) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace(e.what(), 0);
    } catch (...) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("例外発生"_mb, 0);
    }
    return false;
}

int ZqCRezodeCtrlKGC::getFormVersion() {
    DataKeyMap common;
    m_Module.GetCommonData(common);
    // The edition the XML writer picks, counted from 1; 0 when no window holds the tax year.
    const auto& editions = SlipFormEditions();
    for (std::size_t i = 0; i < editions.size(); ++i)
        if (editions[i].inWindow(common)) return static_cast<int>(i) + 1;
    return 0;
}

void ZqCRezodeCtrlKGC::getCertificateID(int, const DataKeyMap& record, std::string& out) {
    // at throws std::out_of_range when key 760 is missing; the save run's input-data road catches
    // that and reports the missing number.
    out = record.at(760);
}

void ZqCRezodeCtrlKGC::getContractorName(int, const DataKeyMap& record, std::string& out) {
    const std::string& name = record.at(757);
    out = name.empty() ? "-" : name;
}
