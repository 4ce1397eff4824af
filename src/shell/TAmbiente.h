#pragma once

#include "TConfiguracao.h"
#include "TDataHora.h"
#include "TInstalacao.h"

class TDBUtils;

// What the running program knows about its installation, read at start-up and shared by
// every part: the installation's files, the configuration, the payment date of the open
// collection and the edital date of the pro-rata index table.
class TAmbiente {
public:
    static TAmbiente& Instancia();

    const TInstalacao& Instalacao() const { return m_Instalacao; }
    void DefinirInstalacao(const TInstalacao& instalacao) { m_Instalacao = instalacao; }
    const TConfiguracao& Configuracao() const { return m_Configuracao; }
    void DefinirConfiguracao(const TConfiguracao& configuracao) { m_Configuracao = configuracao; }

    // The payment date of the open collection (NullDate when none is open).
    TDateTime DataPagamento() const { return m_DataPagamento; }
    // The edital date of the pro-rata index table (NullDate when the table is empty).
    TDateTime DataEditalProrata() const { return m_DataEditalProrata; }
    // Reads both dates again (after an opening, a closing or an index import).
    void RecarregarDatas(TDBUtils& banco);

private:
    TInstalacao m_Instalacao{TInstalacao::PastaPadrao()};
    TConfiguracao m_Configuracao;
    TDateTime m_DataPagamento = NullDate;
    TDateTime m_DataEditalProrata = NullDate;
};
