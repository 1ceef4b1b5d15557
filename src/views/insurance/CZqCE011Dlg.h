#pragma once
// The premium entry of one life-insurance certificate: the payment period, the certified and the
// reference amounts of the old and the new deduction system and the single premiums of conversions.
// It reads the certificate when it opens, checks its items as screen kind 3 on "入力完了" and writes
// them back into the same certificate; it never converts the certificate (the life-insurance screen's
// completion does). Its item table is also the one place that says which premium items belong to an
// insurance type and to a deduction system, which the two erase operations use without a window.
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "views/framework/ScreenItemDef.h"

class ZqCViewController;
class ZqCRezodeCtrl;

class CZqCE011Dlg : public platform::Dialog {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 153;

    // A row of the item table: the edit's row, the insurance-type item that governs it (52 一般,
    // 53 介護医療, 54 年金, 0 none) and its deduction system (1 新制度, 2 旧制度, 0 none).
    struct PremiumItemDef {
        ScreenItemDef def;
        int typeItem;
        int seido;
    };
    static const std::vector<PremiumItemDef>& ItemTable();

    CZqCE011Dlg();

    void SetControllers(ZqCViewController* viewController, ZqCRezodeCtrl* rezodeCtrl);
    void SetIndex(int index) { m_Index = index; }
    // The type flags 0/1 and the system: 0 none, 1 新制度, 2 旧制度, 3 both.
    void SetHokenAndTargetSeido(int ippan, int kaigoIryo, int nenkin, int targetSeido);
    void SetTargetYear(const std::string& year) { m_TargetYear = year; }

    // Empty the premium items of an insurance type (52, 53, 54) or of a system (1, 2) in certificate
    // `index`; they need only the processing controller.
    void DeleteHokenData(int index, int typeKey);
    void DeleteTargetSeidoData(int index, int seido);

    // The edit marked after the last failed check; 0 for none.
    int HighlightedControl() const { return m_Highlighted; }

    bool onInitDialog() override;
    void onCancel() override;

  private:
    void OnBnClickedBE011Complete();
    void OnBnClickedBE011Close();
    bool IsRowEnabled(const PremiumItemDef& row) const;
    void EraseWhere(int index, const char* method, int line, bool (*matches)(const PremiumItemDef&, int),
                    int value);
    bool Guarded(const char* method, int line, const std::function<void()>& body);

    ZqCViewController* m_pViewCtrl = nullptr;
    ZqCRezodeCtrl* m_pRezodeCtrl = nullptr;
    int m_Index = -1;
    int m_Ippan = 0;
    int m_KaigoIryo = 0;
    int m_Nenkin = 0;
    int m_TargetSeido = 0;
    std::string m_TargetYear;
    int m_Highlighted = 0;
};
