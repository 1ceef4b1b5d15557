#pragma once
// Signs the documents of a save run ahead of the thread that writes them. Each worker signs with
// its own copy of the certificate, takes the next document not yet taken, and runs at most a few
// documents ahead of the writer, who takes the signed documents strictly in their order: the
// files, the result lines, the progress and a roll-back therefore stay in order on the writer's
// thread. A certificate that cannot be shared (a card: one session, one thread) starts no worker,
// and the writer signs each document itself when it takes it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "controller/ZqCRezodeCtrl.h"

class ZqCXMLSigner;

class ZqCSigningPool {
  public:
    enum class Result { Signed, Failed, Waiting };

    // Up to `threads` workers, never more than there are documents. `signer` and `items` must
    // outlive the pool.
    ZqCSigningPool(ZqCXMLSigner& signer, const std::vector<SignItem>& items, unsigned threads);
    // Stops the workers after the document each is signing and waits for them.
    ~ZqCSigningPool();
    ZqCSigningPool(const ZqCSigningPool&) = delete;
    ZqCSigningPool& operator=(const ZqCSigningPool&) = delete;

    // The next document in order, signed into `signedData`; Failed when it could not be signed
    // (the signer has traced why); Waiting when `until` came first, the document still to take.
    Result takeNext(std::vector<std::uint8_t>& signedData, std::chrono::steady_clock::time_point until);

    // How many workers sign side by side; 0 when the writer signs by itself.
    std::size_t workers() const { return m_threads.size(); }

  private:
    enum class State { Pending, Signed, Failed };
    struct Slot {
        State state = State::Pending;
        std::vector<std::uint8_t> bytes;
    };

    void work(ZqCXMLSigner& signer);

    ZqCXMLSigner& m_signer;
    const std::vector<SignItem>& m_items;
    std::vector<Slot> m_slots;
    std::size_t m_ahead = 0;  // how far the workers may run ahead of the writer
    std::mutex m_mutex;
    std::condition_variable m_signed;  // a slot has been filled
    std::condition_variable m_room;    // the writer took a slot, or the pool stops
    std::size_t m_next = 0;            // the next document a worker takes
    std::size_t m_taken = 0;           // the next document the writer takes
    bool m_stop = false;
    std::vector<std::unique_ptr<ZqCXMLSigner>> m_signers;
    std::vector<std::thread> m_threads;
};
