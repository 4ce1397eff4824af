#pragma once

#include "TIbxUtils.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh database for one test: a copy of a template created once per test run (creating a
// database takes seconds; copying the file does not). The copy lives in a temporary folder
// that disappears with the object.
class TBancoTeste {
public:
    TBancoTeste();
    ~TBancoTeste();

    TIbxUtils& Banco() { return *m_Banco; }
    // The temporary folder that holds the database (and any file the test writes).
    QString Pasta() const { return m_Pasta.path(); }
    QString CaminhoBanco() const;

    // A connected access object of the template's schema at a new path of this folder, for
    // tests that need a second connection (or none is connected: `conectar` false).
    std::unique_ptr<TIbxUtils> NovaConexao(bool conectar = true) const;

    // The template file itself (created on first use).
    static QString Modelo();

private:
    QTemporaryDir m_Pasta;
    std::unique_ptr<TIbxUtils> m_Banco;
};
