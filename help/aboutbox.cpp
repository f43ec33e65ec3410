#include "aboutbox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

QString aboutText()
{
    return QApplication::translate("AboutBox",
               "<h3>Kelvane %1</h3>"
               "<p>Kelvane teaches the arithmetic behind elliptic-curve cryptography: the tables "
               "of a small field F_p, the points of a curve y² = x³ + ax + b over F_p and over the "
               "real numbers, how points add up, their multiples and subgroups, and, with curve "
               "points, ElGamal encryption and decryption, the mapping of a plaintext to a point, "
               "ECDH key agreement and ECDSA signatures, each shown step by step and then "
               "practised. Its Large Curves window does the same arithmetic on the standard curves "
               "that protect the internet, with numbers of hundreds of digits, and holds a lab of "
               "attacks on the discrete logarithm that shows why they are safe.</p>"
               "<p>Kelvane is free software: you may share and change it under the terms of the "
               "GNU General Public License, version 3 or, at your choice, any later version "
               "(GPL-3.0-or-later). It comes with no warranty.</p>")
        .arg(QStringLiteral(KELVANE_VERSION));
}

QMessageBox *createAboutBox(QWidget *parent)
{
    auto *box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setWindowTitle(QApplication::translate("AboutBox", "About Kelvane"));
    box->setTextFormat(Qt::RichText);
    box->setText(aboutText());
    box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    // The icon is Qt's own label inside the box; a screen reader calls it by the program's name.
    if (auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(QApplication::translate("AboutBox", "The Kelvane icon"));
    box->setStandardButtons(QMessageBox::Close);
    box->setWindowModality(Qt::WindowModal);
    return box;
}
