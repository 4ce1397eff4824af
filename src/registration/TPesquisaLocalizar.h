#pragma once

#include "TDataHora.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class TDBUtils;

// The search of the locate dialog "Localizar Empresa/Trabalhador": companies by part of the
// corporate name or by CNPJ / CEI, workers' bonds by part of the name or by PIS. A name that
// finds nothing as typed is searched again in upper case (the register keeps names as the
// payroll file and the screens wrote them). A CNPJ, CEI or PIS may be typed with its mask and
// may be only its leading digits (the CNPJ's 8-digit root finds every establishment), as
// TNumeroPesquisa reads it.
class TPesquisaLocalizar {
public:
    enum Chave { Nome, CNPJ, CEI, PIS };
    enum Alvo { Empresa, Trabalhador };

    // One line of the result: a company (pis 0) or a worker's bond with its company's key.
    struct TLinha {
        int tipoInscricao = 0;
        qint64 inscricao = 0;
        QString razaoSocial;
        qint64 pis = 0;
        QString nome;
        int categoria = 0;
        TDateTime admissao = NullDate;
    };

    explicit TPesquisaLocalizar(TDBUtils* banco = nullptr);

    // The matches, in the register's order. Keys that do not fit the target (a PIS for a
    // company, a CNPJ for a worker) and numbers TNumeroPesquisa does not accept find nothing. False, with
    // 0144 in CodigoErro(), when the database fails.
    bool Pesquisar(Alvo alvo, Chave chave, const QString& conteudo);
    const std::vector<TLinha>& Linhas() const { return m_Linhas; }
    const QString& CodigoErro() const { return m_CodigoErro; }

private:
    bool PesquisarEmpresas(Chave chave, const QString& conteudo);
    bool PesquisarTrabalhadores(Chave chave, const QString& conteudo);

    TDBUtils* m_Banco;
    std::vector<TLinha> m_Linhas;
    QString m_CodigoErro;
};
