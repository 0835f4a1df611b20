// Answers the question box a dialog asks while a test clicks it.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

namespace mukur3 {

// Runs `act`, answering the first message box it opens with `button`; the box's text, empty when
// none was asked.
inline QString answeringBox(QMessageBox::StandardButton button, const std::function<void()>& act) {
    QString asked;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
            if (QAbstractButton* answer = box->button(button)) {
                answer->click();
            } else {
                box->reject();
            }
        }
    });
    poll.start(10);
    act();
    return asked;
}

}  // namespace mukur3
