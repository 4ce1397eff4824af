#pragma once

#include "EBancoDados.h"

#include <firebird/Interface.h>

#include <QString>

// Access to the Firebird client library for the access layer only: the master interface,
// the engine environment of the embedded mode, statuses and the translation of engine
// failures into EBancoDados. No other part of the system includes Firebird headers.
class TFirebird {
public:
    static Firebird::IMaster* Master();
    static Firebird::IUtil* Util();
    static Firebird::IProvider* Provedor();

    // True for a server location ("host:path", "host/port:path", "inet://..."); false for a
    // file path opened by the embedded engine.
    static bool EhServidor(const QString& caminho);
    // Gives the embedded engine a lock folder the current user can write, unless the
    // environment already names one.
    static void PrepararAmbienteEmbutido();

    // An engine failure as the system's exception; `caminho` names the database for the
    // explanations of connection failures.
    static EBancoDados Converter(const Firebird::FbException& falha, const QString& caminho = QString());

    // A status that throws FbException on error and is disposed with the object.
    class Status {
    public:
        Status() : m_Status(Master()->getStatus()) {}
        ~Status() { m_Status.dispose(); }
        Status(const Status&) = delete;
        Status& operator=(const Status&) = delete;
        Firebird::ThrowStatusWrapper* operator&() { return &m_Status; }

    private:
        Firebird::ThrowStatusWrapper m_Status;
    };
};
