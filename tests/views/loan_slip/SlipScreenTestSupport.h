#pragma once
// What the salary-slip screen tests share: the program started for salary withholding slips with the
// real controller and every real screen, the run's tax year and payer, the ids of the form and of its
// pages, and the user's moves (typing into a page, choosing a tab, pressing Tab).
#include <string>

#include "utility/DataKeyMap.h"
#include "views/framework/InputScreenTestSupport.h"
#include "views/loan_slip/ZqCE090View.h"

namespace slip_test {

// The form's controls.
enum Id {
    RETIRE_ERA = 2367,
    RETIRE_YEAR = 2368,
    BIRTH_ERA = 2370,
    PAGE_TOP = 2667,
    PREV_TOP = 2668,
    NEXT_TOP = 2670,
    ADD = 2671,
    DEL = 2672,
    PAGE_BOTTOM = 2674,
    PREV_BOTTOM = 2675,
    NEXT_BOTTOM = 2676,
    COMPLETE = 2678,
    ADDRESS = 2679,
    RECIPIENT_NO = 2680,
    KANA = 2682,
    NAME = 2683,
    PAID = 2686,
    AFTER_DEDUCTION = 2687,
    TAX = 2690,
    SPOUSE_INCOME = 2691,
    SPOUSE_DEPENDENT = 2692,
    COUNT_SPECIFIC = 2694,
    COUNT_OTHER = 2703,
    COUNT_NONRESIDENT = 2711,
    SPOUSE_KANA = 2729,
    SPOUSE_NAME = 2730,
    DEPENDANT_TABS = 2731,
    SPOUSE_NONRESIDENT = 2732,
    UNDER16_TABS = 2734,
    MINOR = 2735,
    AMOUNT_TABS = 2742,
    OTSU = 2743,
    WIDOW_GENERAL = 2746,
    WIDOW_SPECIAL = 2747,
    WIDOWER = 2748,
    WIDOW = 2750,
    SINGLE_PARENT = 2751,
    TITLE = 2753,
    PAYER_NAME = 2756,
    PAYER_PHONE = 2757,
    SPOUSE_BLOCK_CAPTION = 2764,
    BACK_MAIN = 2765,
    BACK_CONFIRM_LIST = 2766,
    SPOUSE_HEADING = 2767,
    SPOUSE_AMOUNT_CAPTION = 2768,
    AFTER_DEDUCTION_CAPTION = 2769,
    ADJUSTED_CAPTION = 2770,
    WITHHOLDING_SPOUSE_HEADING = 2771,
    PAYER_ADDRESS = 3030,
};
// The pages' controls (each page is a form of its own).
enum PageId {
    SOCIAL_INNER = 2758,
    SOCIAL = 2759,
    LIFE = 2698,
    REMARKS = 2713,
    NEW_LIFE = 2715,
    BASIC = 2721,
    ADJUSTMENT = 2722,
    NATIONAL_PENSION = 2723,
    HOUSING_COUNT = 2723,
    HOUSING_POSSIBLE = 2724,
    HOUSING_KIND1 = 2725,
    HOUSING_BALANCE1 = 2726,
    HOUSING_BALANCE2 = 2728,
    HOUSING_ERA1 = 2760,
    HOUSING_YEAR1 = 2761,
    HOUSING_MONTH1 = 2762,
    HOUSING_DAY1 = 2763,
    HOUSING_ERA2 = 2364,
    DEP_KANA = 2729,
    DEP_NAME = 2730,
    DEP_CLASS_CHECK = 2732,
    DEP_CLASS_LIST = 3145,
};
// The salary-slip main screen and the confirmation list.
enum OtherId {
    MAIN_ERA = 2648,
    MAIN_YEAR = 2649,
    MAIN_ADDRESS = 2652,
    MAIN_NAME = 2662,
    MAIN_PHONE1 = 2655,
    MAIN_PHONE2 = 2657,
    MAIN_PHONE3 = 2659,
    MAIN_NEXT = 2664,
    LIST_ADD = 3,
    LIST_EDIT1 = 4,
    LIST_SIGN = 1177,
};

// The run's common items as the main screen stores them, for the tax year (era number, year).
DataKeyMap Common(const std::string& era, const std::string& year);

class SlipScreenTest : public input_test::InputScreenTest {
  protected:
    SlipScreenTest() : InputScreenTest(3) {}

    ZqCE090View& screen() const { return static_cast<ZqCE090View&>(view(ZqCE090View::kScreenId)); }
    // The tax year set as the main screen would, then the screen entered from `from` with `index`.
    void open(const std::string& era, const std::string& year, int from = 2434, int index = -1);
    // `count` stored slips, each with the items the check wants and the recipient's name + number.
    void fillSlips(int count);
    DataKeyMap stored(int index);
    void activate();
    // Waits until the control `id` of `form` has the focus.
    static bool focusIs(const platform::Form& form, int id);
    // The user picks tab `tab` of the screen's tab bar `tabBar`.
    void chooseTab(int tabBar, int tab);
    // Tab (Shift+Tab when `backwards`) pressed in control `id` of `form`; the events run.
    static void pressTab(platform::Form& form, int id, bool backwards = false);
    // The two fields the check wants typed on the form.
    void typeRecipient(const std::string& name);
};

}  // namespace slip_test
