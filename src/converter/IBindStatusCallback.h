#pragma once
// The progress callback that a conversion reports to, in place of the binding-status callback of
// the converter components: one start notice, progress notices "n of m", and exactly one stop
// notice whose result says how the conversion ended.
#include <cstdint>
#include <string>

using HRESULT = std::int32_t;

// Stop results and call results of the converter engine.
inline constexpr HRESULT S_OK = 0;                                         // done
inline constexpr HRESULT S_FALSE = 1;                                      // done with warnings
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);      // cancelled
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);       // failed: see the error text
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);  // no callback
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);  // a conversion is running

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

class IBindStatusCallback {
public:
    virtual ~IBindStatusCallback() = default;
    virtual HRESULT OnStartBinding() = 0;
    virtual HRESULT OnProgress(unsigned long progress, unsigned long progressMax) = 0;
    // `errorText` is the conversion's error text (also available from GetErrorText).
    virtual HRESULT OnStopBinding(HRESULT result, const std::u16string& errorText) = 0;
};
