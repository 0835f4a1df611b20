// The help: one page in both languages, opened at the half in the language shown. Esc or Ctrl+W
// puts it away; it opens again where and as large as the player left it.
#pragma once

#include <QTextBrowser>

namespace mukur3 {

class HelpWindow : public QTextBrowser {
  public:
    // Opens beside `owner`'s corner the first time.
    explicit HelpWindow(QWidget* owner);

    // Shows the contents of the language shown, over the other windows.
    void open();

  protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace mukur3
