/** @file web_socket_client_session_io.h A session's calls, its reads, writes and closing, and its end. */
#pragma once

#include <boost/asio/post.hpp>

#include "server/web_socket_client_session.h"

namespace web_socket_client {

template <typename Stream>
void Session<Stream>::Connect() {
    net::post(IoContext(), [self = this->shared_from_this()] { self->Start(); });
}

// The checks run on the network thread, not at the call, so the queue and closeAfterWrite_ need no
// lock. The text is moved into the posted handler.
template <typename Stream>
void Session<Stream>::Send(std::string text) {
    net::post(IoContext(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
        if (self->GetState() != State::Open || self->closeAfterWrite_) return;
        self->outbox_.push_back(std::move(text));
        // A size of 1 means the queue was empty and no write is running. With a write in flight
        // its text is still at the front, so the size is at least 2 and the handler of that write
        // goes on to this one.
        if (self->outbox_.size() == 1) self->WriteNext();
    });
}

template <typename Stream>
void Session<Stream>::Close() {
    net::post(IoContext(), [self = this->shared_from_this()] { self->BeginClose(); });
}

// Notify holds the same mutex for the whole of a callback, so this waits for one that is running
// on the network thread; later notifications find empty functions and skip them.
template <typename Stream>
void Session<Stream>::ClearCallbacks() {
    std::lock_guard lock(callbacksMutex_);
    callbacks_ = {};
}

template <typename Stream>
void Session<Stream>::ReadNext() {
    // Read straight into a text that is then handed over whole: no copy of the message.
    inboxBuffer_.emplace(inbox_);
    ws_->async_read(*inboxBuffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) return self->Finish(ec);
        std::string text = std::move(self->inbox_);
        // A moved-from string has no guaranteed content, and the next read appends to inbox_, so
        // it is replaced by an empty one.
        self->inbox_ = std::string();
        self->Notify([&](Callbacks& c) {
            if (c.onMessage) c.onMessage(std::move(text));
        });
        self->ReadNext();
    });
}

// Keeps one write in flight, as Beast allows no overlapping writes. The buffer points into the
// front string, which therefore stays queued until the handler pops it; adding to the back of a
// deque does not move it.
template <typename Stream>
void Session<Stream>::WriteNext() {
    ws_->async_write(net::buffer(outbox_.front()), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
        self->outbox_.pop_front();
        if (ec) {
            self->outbox_.clear();
            return;  // the pending read reports the broken connection
        }
        // Close was asked for during this write: the message in flight is finished, those queued
        // behind it are dropped, and the close frame follows.
        if (self->closeAfterWrite_) {
            self->outbox_.clear();
            return self->SendClose();
        }
        if (!self->outbox_.empty()) self->WriteNext();
    });
}

template <typename Stream>
void Session<Stream>::BeginClose() {
    const State state = GetState();
    if (state == State::Closed || state == State::Closing) return;
    // Set before the cancels, so that a connecting step sees Abandoned even if it had already
    // completed with success and was waiting to run.
    state_.store(State::Closing, std::memory_order_release);
    if (state == State::Connecting) {
        resolver_.cancel();
        deadline_.cancel();
        beast::error_code ignored;
        // Before Start has run there is no stream to cancel.
        if (ws_) Lowest().cancel(ignored);
        return;
    }
    if (!outbox_.empty())
        closeAfterWrite_ = true;
    else
        SendClose();
}

template <typename Stream>
void Session<Stream>::SendClose() {
    ws_->async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {
        // The read loop ends with the close and reports it.
    });
}

// The single end for every step before the opened WebSocket. A timeout is tested first, a
// deliberate Close leaves the message empty so only onClose runs, and the rest reads like
// "connect: " plus the error text. The code is 1006 in each case.
template <typename Stream>
void Session<Stream>::Fail(beast::error_code ec, const std::string& step) {
    std::string message;
    if (timedOut_)
        message = "connect to " + url_.host + ":" + url_.port + " timed out";
    else if (GetState() == State::Closing)
        message.clear();  // abandoned on purpose
    else
        message = step + (ec ? ": " + ec.message() : std::string());
    deadline_.cancel();
    state_.store(State::Closed, std::memory_order_release);
    Notify([&](Callbacks& c) {
        if (!message.empty() && c.onError) c.onError(message);
        if (c.onClose) c.onClose(kAbnormalClosure);
    });
}

// Reached only from the read loop, so an opened session reports its end once. A close frame from
// the server gives its own code, such as 1000; otherwise the code is 1006, with onError first
// unless this side had asked to close.
template <typename Stream>
void Session<Stream>::Finish(beast::error_code ec) {
    const bool closedCleanly = ec == websocket::error::closed;
    const bool wanted = GetState() == State::Closing;
    const int code = closedCleanly ? static_cast<int>(ws_->reason().code) : kAbnormalClosure;
    state_.store(State::Closed, std::memory_order_release);
    beast::error_code ignored;
    Lowest().close(ignored);
    Notify([&](Callbacks& c) {
        if (!closedCleanly && !wanted && c.onError) c.onError(ec.message());
        if (c.onClose) c.onClose(code);
    });
}

}  // namespace web_socket_client
