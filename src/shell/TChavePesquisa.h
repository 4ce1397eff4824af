#pragma once

#include <QString>

// The search key the three small search dialogs answer: kind + "-" + value, made by the first
// field that holds text, in the dialog's order. The kinds are "INSCRICAO", "RAZAO" and "NOME"
// (the value in upper case), "PIS/PASEP" and "PROTOCOLO". An empty key means that no field
// holds text (or that the user closed the dialog).
class TChavePesquisa {
public:
    // "Localizar Empresa": inscription, corporate name, PIS.
    static QString Empresa(const QString& inscricao, const QString& razaoSocial, const QString& pis);
    // "Localizar Trabalhador": PIS, name.
    static QString Trabalhador(const QString& pis, const QString& nome);
    // "Localizar Protocolo": protocol (as typed, dots included), inscription, PIS.
    static QString Protocolo(const QString& protocolo, const QString& inscricao, const QString& pis);

    // Whether a protocol field holds nothing but its mask's dots and blanks (an untouched field).
    static bool ProtocoloVazio(const QString& protocolo);
};
