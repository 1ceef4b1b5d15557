#include "controller/ZqCSigningPool.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

#include "platform/Cp932.h"
#include "utility/ZqCXMLSigner.h"

namespace {

// Signed documents waiting for the writer, per worker. The writer takes them in order, so one
// document whose thread the scheduler holds back stalls the rest: the others keep signing meanwhile,
// as far as this, and memory stays bounded whatever the length of the run.
constexpr std::size_t kAheadPerWorker = 64;

// The signer writes the XML declaration itself: a document that carries one gives it up here.
std::string_view withoutXmlDeclaration(std::string_view xml) {
    if (xml.rfind("<?xml", 0) != 0 || xml.size() < 6 || !std::isspace(static_cast<unsigned char>(xml[5])))
        return xml;
    std::size_t end = xml.find("?>");
    if (end == std::string::npos) return xml;
    end += 2;
    while (end < xml.size() && std::isspace(static_cast<unsigned char>(xml[end]))) ++end;
    return xml.substr(end);
}

// Signs a document of the data model: up to its first zero byte, without its declaration, in UTF-8.
bool signItem(ZqCXMLSigner& signer, const SignItem& item, std::vector<std::uint8_t>& signedData) {
    std::string_view text = item.xml;
    std::string utf8 = platform::Cp932::toUtf8(withoutXmlDeclaration(text.substr(0, text.find('\0'))));
    return signer.SignDocument(utf8, signedData) == 0;
}

}  // namespace

ZqCSigningPool::ZqCSigningPool(ZqCXMLSigner& signer, const std::vector<SignItem>& items, unsigned threads)
    : m_signer(signer), m_items(items), m_slots(items.size()) {
    std::size_t wanted = std::min<std::size_t>(threads, items.size());
    for (std::size_t i = 0; i < wanted; ++i) {
        std::unique_ptr<ZqCXMLSigner> copy = signer.ShareCertificate();
        if (!copy) break;
        m_signers.push_back(std::move(copy));
    }
    m_ahead = kAheadPerWorker * m_signers.size();
    try {
        for (auto& copy : m_signers) m_threads.emplace_back(&ZqCSigningPool::work, this, std::ref(*copy));
    } catch (const std::system_error&) {
        // Fewer threads than wanted sign; with none, the writer signs by itself.
    }
}

ZqCSigningPool::~ZqCSigningPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_room.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

ZqCSigningPool::Result ZqCSigningPool::takeNext(std::vector<std::uint8_t>& signedData,
                                                std::chrono::steady_clock::time_point until) {
    if (m_threads.empty()) {
        return signItem(m_signer, m_items.at(m_taken++), signedData) ? Result::Signed : Result::Failed;
    }
    std::unique_lock lock(m_mutex);
    Slot& slot = m_slots.at(m_taken);
    auto ready = [&] { return slot.state != State::Pending; };
    if (until == std::chrono::steady_clock::time_point::max()) {
        m_signed.wait(lock, ready);
    } else if (!m_signed.wait_until(lock, until, ready)) {
        return Result::Waiting;
    }
    Result result = slot.state == State::Signed ? Result::Signed : Result::Failed;
    signedData = std::move(slot.bytes);
    slot.bytes = {};
    ++m_taken;
    lock.unlock();
    m_room.notify_all();
    return result;
}

void ZqCSigningPool::work(ZqCXMLSigner& signer) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_room.wait(lock, [&] { return m_stop || m_next >= m_items.size() || m_next < m_taken + m_ahead; });
        if (m_stop || m_next >= m_items.size()) return;
        std::size_t index = m_next++;
        lock.unlock();
        std::vector<std::uint8_t> bytes;
        bool signedOk = false;
        try {
            signedOk = signItem(signer, m_items[index], bytes);
        } catch (...) {
            // A document that could not be signed, whatever the reason; the writer ends the run.
        }
        lock.lock();
        m_slots[index] = {signedOk ? State::Signed : State::Failed, std::move(bytes)};
        // Only the document the writer waits for wakes it.
        if (index == m_taken) m_signed.notify_one();
    }
}
