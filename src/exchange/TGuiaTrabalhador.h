#pragma once

#include "TChaveVinculo.h"
#include "TDataHora.h"
#include "TNegocio.h"

#include <QString>
#include <QtGlobal>
#include <array>

// A worker line of a company guide: one row of SFGTBG09_GUIA_INDIVIDUAL. Its key is the
// guide's typed bar code line, the PIS, the category and the admission date, so two bonds of
// one worker in one company (two admissions) are two lines. It carries the worker's and the
// bond's data as sent, the four bases of the termination and the twenty amounts: deposit, JAM,
// penalty, social contribution and penalty on the contribution, for the month before the
// termination, the termination month, the prior notice and the termination fine, in that order.
//
// Every operation answers success and swallows a database failure (CodigoErro "0144").
// Statements run in the access object's transaction when one is active.
class TGuiaTrabalhador : public TNegocio {
public:
    static constexpr int kQuantidadeValores = 20;

    explicit TGuiaTrabalhador(TDBUtils* banco = nullptr);
    ~TGuiaTrabalhador() override;

    // The column of the amount at an index 0 to 19.
    static const char* ColunaValor(int indice);
    // "COALESCE(<prefixo>col, 0) + ..." over the twenty amounts: a line's value in SQL.
    static QString SomaValores(const QString& prefixo = QString());

    // Inserts the line, or updates every column of the line with the same key. False when the
    // bar code is empty.
    bool Gravar();
    // Loads the lines of one guide ordered by the given column (one of NU_PIS_GUIA,
    // NO_EMPREGADO, DT_ADMISSAO_GUIA; anything else orders by PIS), each with its value
    // (VR_GUIA). False when none.
    bool ListarPorGuia(const QString& codigoBarras, const QString& ordem = QString());
    // Loads the line of the bond whose company guide has both a settlement and a processing
    // date. False when none.
    bool ConsultarGuiaProcessada(const TChaveVinculo& vinculo);

    void LimparCampos() { Limpar(); }

    // The sum of the twenty amounts.
    double Valor() const;

    const QString& CodigoBarras() const { return m_CodigoBarras; }
    void DefinirCodigoBarras(const QString& valor) { m_CodigoBarras = valor; }
    qint64 PIS() const { return m_PIS; }
    void DefinirPIS(qint64 valor) { m_PIS = valor; }
    const QString& Nome() const { return m_Nome; }
    void DefinirNome(const QString& valor) { m_Nome = valor; }
    TDateTime DataNascimento() const { return m_DataNascimento; }
    void DefinirDataNascimento(TDateTime valor) { m_DataNascimento = valor; }
    qint64 CTPS() const { return m_CTPS; }
    void DefinirCTPS(qint64 valor) { m_CTPS = valor; }
    qint64 SerieCTPS() const { return m_SerieCTPS; }
    void DefinirSerieCTPS(qint64 valor) { m_SerieCTPS = valor; }
    TDateTime DataAdmissao() const { return m_DataAdmissao; }
    void DefinirDataAdmissao(TDateTime valor) { m_DataAdmissao = valor; }
    int Categoria() const { return m_Categoria; }
    void DefinirCategoria(int valor) { m_Categoria = valor; }
    TDateTime DataOpcao() const { return m_DataOpcao; }
    void DefinirDataOpcao(TDateTime valor) { m_DataOpcao = valor; }
    TDateTime DataMovimentacao() const { return m_DataMovimentacao; }
    void DefinirDataMovimentacao(TDateTime valor) { m_DataMovimentacao = valor; }
    const QString& CodigoMovimentacao() const { return m_CodigoMovimentacao; }
    void DefinirCodigoMovimentacao(const QString& valor) { m_CodigoMovimentacao = valor; }
    int AvisoPrevio() const { return m_AvisoPrevio; }
    void DefinirAvisoPrevio(int valor) { m_AvisoPrevio = valor; }
    int TipoInscricaoTomador() const { return m_TipoInscricaoTomador; }
    void DefinirTipoInscricaoTomador(int valor) { m_TipoInscricaoTomador = valor; }
    qint64 InscricaoTomador() const { return m_InscricaoTomador; }
    void DefinirInscricaoTomador(qint64 valor) { m_InscricaoTomador = valor; }
    TDateTime DataDissidio() const { return m_DataDissidio; }
    void DefinirDataDissidio(TDateTime valor) { m_DataDissidio = valor; }
    double RemuneracaoAnterior() const { return m_RemuneracaoAnterior; }
    void DefinirRemuneracaoAnterior(double valor) { m_RemuneracaoAnterior = valor; }
    double RemuneracaoRescisao() const { return m_RemuneracaoRescisao; }
    void DefinirRemuneracaoRescisao(double valor) { m_RemuneracaoRescisao = valor; }
    double ValorAvisoPrevio() const { return m_ValorAvisoPrevio; }
    void DefinirValorAvisoPrevio(double valor) { m_ValorAvisoPrevio = valor; }
    // VR_MULTA_RESCISORIA, the termination balance the fine is computed on.
    double SaldoRescisorio() const { return m_SaldoRescisorio; }
    void DefinirSaldoRescisorio(double valor) { m_SaldoRescisorio = valor; }
    double ValorParcela(int indice) const { return m_Valores.at(static_cast<size_t>(indice)); }
    void DefinirValorParcela(int indice, double valor) { m_Valores.at(static_cast<size_t>(indice)) = valor; }

protected:
    void Limpar() override;
    void LiberarAgregados() override {}
    void CarregarRegistro() override;

private:
    bool Carregar(const QString& sql, const TParametros& parametros);

    QString m_CodigoBarras;
    qint64 m_PIS = 0;
    QString m_Nome;
    TDateTime m_DataNascimento = NullDate;
    qint64 m_CTPS = 0;
    qint64 m_SerieCTPS = 0;
    TDateTime m_DataAdmissao = NullDate;
    int m_Categoria = 0;
    TDateTime m_DataOpcao = NullDate;
    TDateTime m_DataMovimentacao = NullDate;
    QString m_CodigoMovimentacao;
    int m_AvisoPrevio = 0;
    int m_TipoInscricaoTomador = 0;
    qint64 m_InscricaoTomador = 0;
    TDateTime m_DataDissidio = NullDate;
    double m_RemuneracaoAnterior = 0;
    double m_RemuneracaoRescisao = 0;
    double m_ValorAvisoPrevio = 0;
    double m_SaldoRescisorio = 0;
    std::array<double, kQuantidadeValores> m_Valores{};
};
