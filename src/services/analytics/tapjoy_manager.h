/** @file tapjoy_manager.h The Tapjoy connection state. */
#pragma once

#include "core/singleton.h"

/* Keeps the Tapjoy connection state, accepting connection results only between Start and
   OnDisable. */
class TapjoyManager : public Singleton<TapjoyManager> {
public:
    static constexpr const char* kName = "TapjoyManager";
    bool isConnected = false;

    void OnConnectSuccess();
    void OnConnectFailure();

protected:
    void Start() override;
    void OnDisable() override;

private:
    bool subscribed_ = false;
};
