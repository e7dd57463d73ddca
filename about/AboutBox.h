// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: program name and version, who makes it, its licence, and
// links to the project's web pages and e-mail address.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QAction;

namespace vorsel {

class EtiquetaEnlace;

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  /// Opens an address with the desktop's handler; false if it could not.
  using AbridorEnlaces = std::function<bool(const QUrl&)>;
  /// Shows an error text to the user.
  using AvisoError = std::function<void(const QString&)>;

  explicit AboutBox(QWidget* parent = nullptr);

  /// Replaces the desktop's handler (tests use this to see the addresses).
  void PonerAbridorEnlaces(AbridorEnlaces abridor);
  void PonerAvisoError(AvisoError aviso);

  static QString DireccionCorreo();
  static QUrl SitioWeb();
  static QUrl SegundoSitioWeb();
  static QUrl PaginaLicencia();
  /// The new message handed to the mail program: no recipient, no subject,
  /// a body of two lines (the project's address and "Vorsel 2014").
  static QUrl MensajeCorreo();

  QAction* accionEnviarCorreo() const { return sendMail1_; }

 private:
  void construirPanel();
  void abrir(const QUrl& direccion);
  void enviarCorreo();

  AbridorEnlaces abridor_;
  AvisoError avisoError_;
  QAction* sendMail1_ = nullptr;
};

}  // namespace vorsel
