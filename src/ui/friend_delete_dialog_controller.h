/** @file friend_delete_dialog_controller.h The confirmation before a friend is removed. */
#pragma once

#include "ui/dialog_controller.h"

class FriendDeleteDialogController : public DialogController {
public:
    /// Keeps the choice and closes with true.
    void OnClickButton(bool _isDelete) {
        isDeleteFriend = _isDelete;
        Close(true);
    }

    bool isDeleteFriend = false;
};
