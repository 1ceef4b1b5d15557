#pragma once
// The bytes of a CSV file as the conversion reads them, counted as they come: the size the file
// system reports may be 0 for a file that never ends (/proc), so the limit holds for what is
// actually read. A cancel request ends the input at the next block, in every pass over the file.
#include <atomic>
#include <cstdint>
#include <streambuf>
#include <vector>

namespace conv {

class BoundedInput : public std::streambuf {
  public:
    BoundedInput(std::streambuf& source, std::uintmax_t limit, const std::atomic<bool>& cancel)
        : m_source(source), m_limit(limit), m_cancel(cancel), m_buffer(64 * 1024) {}

    bool overLimit() const { return m_overLimit; }
    bool cancelled() const { return m_cancelled; }

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (m_cancel) m_cancelled = true;
        if (m_cancelled || m_overLimit) return traits_type::eof();
        std::streamsize got = m_source.sgetn(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
        if (got <= 0) return traits_type::eof();
        m_read += static_cast<std::uintmax_t>(got);
        if (m_read > m_limit) {
            m_overLimit = true;
            return traits_type::eof();
        }
        setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + got);
        return traits_type::to_int_type(*gptr());
    }
    // Only a rewind to the start is offered: the record count reads the file once before the records.
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        if (pos != pos_type(0) || m_source.pubseekpos(pos, which) != pos_type(0))
            return pos_type(off_type(-1));
        m_read = 0;
        setg(nullptr, nullptr, nullptr);
        return pos;
    }
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override {
        return off == 0 && dir == std::ios_base::beg ? seekpos(pos_type(0), which) : pos_type(off_type(-1));
    }

  private:
    std::streambuf& m_source;
    std::uintmax_t m_limit;
    const std::atomic<bool>& m_cancel;
    std::vector<char> m_buffer;
    std::uintmax_t m_read = 0;
    bool m_overLimit = false;
    bool m_cancelled = false;
};

}  // namespace conv
