// むくる ３: a hanafuda solitaire.
#include <QApplication>

#include "shell/main_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mukur3::TMainForm form;
    form.show();
    return QApplication::exec();
}
