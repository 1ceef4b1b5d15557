#pragma once
// The drop-down list of Japanese eras on the main and input screens: era names newest first, each
// item carrying its era number, optionally after an empty item that stands for no era. Names go in
// and out as CP932. Selecting from the program never runs a screen's handler (those follow the
// user's choice only).
#include <QComboBox>
#include <string>

class ZqCEraComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ZqCEraComboBox(QWidget* parent = nullptr);

    // Refills the list with every era from the newest down to `eraName`, after an empty item when
    // `withBlank` and that era is not the blank one. Without the blank the newest era is selected,
    // with it nothing. False, with the list left empty, when the name is not an era.
    bool SetEra(const std::string& eraName, bool withBlank);
    // Refills the list with an empty item and then the eras numbered firstEra to lastEra, newest
    // first, nothing selected. Throws std::logic_error when the range is reversed.
    bool SetEraRange(int firstEra, int lastEra);
    bool SelectEra(int era);
    bool SelectEraName(const std::string& name);
    // The selected index (negative for none), its text and its era number (empty and 0 for none).
    int GetSelection(std::string& name, int& era) const;
    int GetSelectedEra() const;
    static bool GetEraName(int era, std::string& name);

  private:
    void addEra(const std::string& name, int era);
    bool selectByPrefix(const std::string& prefix);
};
