#pragma once
// The specified-account annual trade report, second form (from 令和2年分): the first form's record
// with its dates computed from era and year items, and 26 columns appended: 224 fields per report.
#include "module/ZqCCSVSpAcConverter.h"

class ZqCCSVSpAc2Converter : public ZqCCSVSpAcConverter {
  public:
    ZqCCSVSpAc2Converter();

  private:
    static const std::vector<DATA_KEY>& secondFormColumns();
    static const CSVColumnSpecMap& secondFormSpecialColumns();
};
