#pragma once

#include "TIbxUtils.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh database for one test: a copy of a template created once per test run (creating a
// database takes seconds; copying the file does not). The copy lives in a temporary folder
// that disappears with the object.
//
// With ZORV_TESTE_SERVIDOR set ("host/port", see scripts/servidor-teste.sh) the copy is opened
// through that database server instead of the embedded engine.
class TBancoTeste {
public:
    TBancoTeste();
    ~TBancoTeste();

    TIbxUtils& Banco() { return *m_Banco; }
    // The temporary folder that holds the database (and any file the test writes).
    QString Pasta() const { return m_Pasta.path(); }
    // What the access layer connects to: the file, or "host/port:file" through a server.
    QString CaminhoBanco() const;
    // The database file on disk.
    QString Arquivo() const;

    // A connected access object of the template's schema at a new path of this folder, for
    // tests that need a second connection (or none is connected: `conectar` false).
    std::unique_ptr<TIbxUtils> NovaConexao(bool conectar = true) const;

    // The template file itself (created on first use).
    static QString Modelo();

private:
    QTemporaryDir m_Pasta;
    std::unique_ptr<TIbxUtils> m_Banco;
};
