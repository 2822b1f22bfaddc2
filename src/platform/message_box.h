#pragma once
// The system message box: only start-up failures and file errors use it. The program shows a
// real one (SDL), falling back to stderr without a display; tests record what would be shown.

#include <string>
#include <vector>

namespace ruvo::platform {

enum class MessageBoxIcon { None, Warning, Error };

class SystemMessageBox {
public:
    virtual ~SystemMessageBox() = default;
    virtual void Show(const std::string& caption, const std::string& text, MessageBoxIcon icon) = 0;
};

class SdlMessageBox final : public SystemMessageBox {
public:
    void Show(const std::string& caption, const std::string& text, MessageBoxIcon icon) override;
};

// Keeps every message instead of showing it.
class RecordingMessageBox final : public SystemMessageBox {
public:
    struct Message {
        std::string caption;
        std::string text;
        MessageBoxIcon icon;
    };
    void Show(const std::string& caption, const std::string& text, MessageBoxIcon icon) override {
        messages.push_back({caption, text, icon});
    }
    std::vector<Message> messages;
};

}  // namespace ruvo::platform
