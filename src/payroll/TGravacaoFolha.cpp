/*
 * Writes a payroll file into the database one line at a time, choosing the writer by the
 * two-character record type. Each writer reads the line into an entity with TLeituraFolha and then
 * inserts or updates it. Lines share state in a fixed order: the "00" header keeps the responsible
 * party's key for later "10" lines, and a "40" keeps its option date for the "43" to "45" lines
 * after it. Finalizar runs once after the last line.
 */
#include "TGravacaoFolha.h"

#include "TArquivo.h"
#include "TComplementoSaldo.h"
#include "TEmpresa.h"
#include "TLayoutFolha.h"
#include "TLeituraFolha.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TTrabalhador.h"
#include "TVinculo.h"

TGravacaoFolha::TGravacaoFolha(TDBUtils& banco, TArvore* arvore) : m_Banco(banco), m_Arvore(arvore) {}

TGravacaoFolha::~TGravacaoFolha() = default;

bool TGravacaoFolha::Falha(const QString& codigo) {
    // An entity that gives no code falls back to "0250". The method always returns false, so
    // callers can write return Falha(...) or ok || Falha(...).
    m_CodigoErro = codigo.isEmpty() ? QStringLiteral("0250") : codigo;
    return false;
}

bool TGravacaoFolha::GravarLinha(const QString& linha) {
    // Both outputs are cleared on every line, so a code left by an earlier line never sticks to a
    // later success.
    m_CodigoErro.clear();
    m_Competencia.clear();
    const QString registro = TArquivo::Campo(linha, TLayoutFolha::TipoRegistro);
    try {
        if (registro == u"00")
            return GravarCabecalho(linha);
        if (registro == u"10")
            return GravarEmpresa(linha);
        if (registro == u"40")
            return GravarTrabalhador(linha);
        if (registro == u"43" || registro == u"44" || registro == u"45")
            return GravarComplemento(linha);
        // Any other type, such as the "90" trailer, writes nothing and counts as success.
        return true;
    } catch (const std::exception&) {
        // An exception from any writer is reported as message "0144".
        return Falha(QStringLiteral("0144"));
    }
}

bool TGravacaoFolha::GravarCabecalho(const QString& linha) {
    TResponsavel responsavel(&m_Banco, m_Arvore);
    TLeituraFolha::LerResponsavel(linha, responsavel);
    // The key is kept before the writes are tried, so it is set even when they fail. GravarEmpresa
    // compares against it.
    m_TipoResponsavel = responsavel.TipoInscricao();
    m_InscricaoResponsavel = responsavel.InscricaoNumero();
    if (!responsavel.AlterarResponsavel() || !responsavel.GravarAbertura())
        return Falha(responsavel.CodigoErro());
    return true;
}

bool TGravacaoFolha::GravarEmpresa(const QString& linha) {
    TEmpresa empresa(&m_Banco, m_Arvore);
    TLeituraFolha::LerEmpresa(linha, empresa);
    const auto existente = m_Banco.Query(QStringLiteral("SELECT IC_ESTADO_EMPRESA FROM SFGTBG02_EMPRESA "
                                                        "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
                                         {empresa.TipoInscricao(), empresa.InscricaoNumero()});
    if (existente->Vazio())
        return empresa.Incluir() || Falha(empresa.CodigoErro());
    if (!empresa.Alterar())
        return Falha(empresa.CodigoErro());
    // An existing company is moved from 'R' to 'A' only when its key equals that of the header
    // read earlier in this object and its state is still 'R'.
    if (empresa.TipoInscricao() == m_TipoResponsavel && empresa.InscricaoNumero() == m_InscricaoResponsavel)
        m_Banco.Execute(
            QStringLiteral("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'A' WHERE "
                           "NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? AND IC_ESTADO_EMPRESA = 'R'"),
            {m_TipoResponsavel, m_InscricaoResponsavel});
    return true;
}

bool TGravacaoFolha::GravarTrabalhador(const QString& linha) {
    TTrabalhador trabalhador(&m_Banco);
    trabalhador.DefinirCarregarAgregados(false);
    TVinculo& vinculo = trabalhador.Vinculo();
    vinculo.DefinirCarregarAgregados(false);
    TLeituraFolha::LerTrabalhador(linha, trabalhador);
    const TChaveVinculo chave = vinculo.Chave();
    // Kept for the "43" to "45" lines of this bond that follow.
    m_OpcaoAtual = vinculo.DataOpcao();
    const auto existente =
        m_Banco.Query(QStringLiteral("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE ") +
                          TChaveVinculo::Condicao(),
                      chave.Parametros());
    if (existente->Vazio())
        return trabalhador.Incluir() || Falha(trabalhador.CodigoErro());

    // The state comes from the first column of the first row found for the key.
    int estado = existente->Valor(0).AsInteger();
    // A sent bond comes back out of its collection first: from then on it is a bond like any
    // other not taking part, whose account rows go with the rest of its old data.
    if (estado == 2) {
        m_Banco.Execute(
            QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 0 WHERE ") +
                TChaveVinculo::Condicao(),
            chave.Parametros());
        estado = 0;
    }
    // The bond is updated before its dependent rows are cleared below.
    if (!trabalhador.Alterar(false))
        return Falha(trabalhador.CodigoErro());
    m_Banco.Execute(QStringLiteral("DELETE FROM SFGTBG05_ALTERACAO_CADASTRAL WHERE ") +
                        TChaveVinculo::Condicao(),
                    chave.Parametros());
    m_Banco.Execute(QStringLiteral("DELETE FROM SFGTBG07_COMPLEMENTO_SALDO WHERE ") +
                        TChaveVinculo::Condicao(),
                    chave.Parametros());
    m_Banco.Execute(
        QStringLiteral("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET VR_DEPOSITO_CMPLO_SALDO = 0 WHERE ") +
            TChaveVinculo::Condicao(),
        chave.Parametros());
    // Only a bond whose guide was processed (state 3) keeps its account rows.
    if (estado != 3)
        m_Banco.Execute(QStringLiteral("DELETE FROM SFGTBG10_CONTA_EMPREGADO_FGTS WHERE ") +
                            TChaveVinculo::Condicao(),
                        chave.Parametros());
    // The termination balance is recomputed only when the termination's balance origin is "N".
    if (vinculo.Rescisao().OrigemSaldoRescisorio() == u"N" && !trabalhador.AtualizarSaldoRescisorio(chave))
        return Falha(trabalhador.CodigoErro());
    return true;
}

bool TGravacaoFolha::GravarComplemento(const QString& linha) {
    using K = TLayoutFolha::ChaveTrabalhador;
    using C = TLayoutFolha::Complemento;
    TChaveVinculo chave;
    chave.tipoInscricao = TLeituraFolha::Inteiro(linha, K::TipoInscricao);
    chave.inscricao = TLeituraFolha::Inteiro64(linha, K::Inscricao);
    chave.pis = TLeituraFolha::Inteiro64(linha, K::PIS);
    chave.categoria = TLeituraFolha::Inteiro(linha, K::Categoria);
    chave.admissao = TLeituraFolha::Data(linha, K::DataAdmissao);
    // The record type minus 42 gives the complement kind: "43" gives 1, "44" gives 2, "45" gives
    // 3.
    const int tipo = TLeituraFolha::Inteiro(linha, TLayoutFolha::TipoRegistro) - 42;
    if (!m_Complemento)
        m_Complemento = std::make_unique<TComplementoSaldo>(&m_Banco);
    TComplementoSaldo& complemento = *m_Complemento;
    // The bond was written by the "40" before: its option date comes from there, not read back.
    complemento.DefinirCarregarAgregados(false);
    complemento.DefinirChave(chave);
    complemento.Vinculo().DefinirDataOpcao(m_OpcaoAtual);
    for (int par = 0; par < C::kPares; ++par) {
        const int competencia = TLeituraFolha::Inteiro(linha, C::Competencia(par));
        // A competence that is zero or does not read (Inteiro gives 0) marks an unused pair, which
        // is skipped.
        if (competencia <= 0)
            continue;
        complemento.DefinirTipoComplemento(tipo);
        // The value is yyyymm, so 202403 gives year 2024 and month 3.
        complemento.DefinirAnoCompetencia(competencia / 100);
        complemento.DefinirMesCompetencia(competencia % 100);
        complemento.DefinirRemuneracao(TLeituraFolha::Valor(linha, C::Valor(par)));
        if (!complemento.Incluir()) {
            // The raw field text is kept for Competencia().
            m_Competencia = TArquivo::Campo(linha, C::Competencia(par));
            return Falha(complemento.CodigoErro());
        }
    }
    return true;
}

bool TGravacaoFolha::Finalizar() {
    // Created here when no complement line came, so the totals still run.
    if (!m_Complemento)
        m_Complemento = std::make_unique<TComplementoSaldo>(&m_Banco);
    return m_Complemento->AtualizarTotais(-1, -1, -1, 0, NullDate) || Falha(m_Complemento->CodigoErro());
}
