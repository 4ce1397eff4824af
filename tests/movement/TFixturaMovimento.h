/*
 * Owns a fresh test database and builds around it a tree, a utility object wired to the database
 * and a recording presenter, and it writes the responsible party's row. Tests add companies,
 * bonds, accounts and index rows with the helper methods. They call Abertura to set the opening
 * and reload the environment's dates, then Construir to build the tree. Query helpers read back
 * stored states, tree records, recorded message codes and closing inconsistencies. The environment
 * is a process-wide singleton, so the destructor removes the opening and pro-rata rows and reloads
 * the dates.
 */
#pragma once

#include "TAmbiente.h"
#include "TApresentadorGravador.h"
#include "TArvore.h"
#include "TBancoTeste.h"
#include "TUtilitarios.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A register for collection tests written straight into a fresh database: the responsible
// party, companies, bonds with their termination records and accounts, a small index fixture
// (working days and pro-rata collection dates), the tree, the environment's dates and a
// utility object whose dialogs are recorded.
class TFixturaMovimento {
public:
    static constexpr qint64 kResponsavel = 11222333000181;
    static constexpr qint64 kEmpresaA = 33444555000172;
    static constexpr qint64 kEmpresaB = 44555666000133;
    static constexpr qint64 kAna = 10000000001;
    static constexpr qint64 kBruno = 10000000002;
    static constexpr qint64 kCarla = 10000000003;
    static inline const QDate kAdmissao{2015, 3, 2};

    // m_Teste is declared before m_Arvore, so the database already exists when Banco() is called
    // here.
    TFixturaMovimento() : m_Arvore(&Banco()) {
        m_Utilitarios.DefinirBanco(&Banco());
        m_Utilitarios.DefinirApresentador(&m_Gravador);
        // The responsible party gets state 'R' under kResponsavel, the registration the closing
        // tests expect the certificate check to be asked about.
        Banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                        "IC_ESTADO_EMPRESA) VALUES (1, ?, 'RESPONSAVEL LTDA', 'R')",
                        {kResponsavel});
    }
    // The body runs before the members are destroyed, so the deletes still reach the database.
    // Reloading afterwards leaves the shared environment with no opening date for the next test.
    ~TFixturaMovimento() {
        Banco().Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
        Banco().Execute("DELETE FROM SFGTBT18_INDICE_PRORATA");
        TAmbiente::Instancia().RecarregarDatas(Banco());
    }

    TIbxUtils& Banco() { return m_Teste.Banco(); }
    TArvore& Arvore() { return m_Arvore; }
    TUtilitarios& Utilitarios() { return m_Utilitarios; }
    TApresentadorGravador& Gravador() { return m_Gravador; }
    // A singleton: every fixture and test shares the same instance.
    TAmbiente& Ambiente() { return TAmbiente::Instancia(); }

    void Empresa(qint64 inscricao, const QString& nome) {
        Banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                        "NU_INSS, IC_ESTADO_EMPRESA) VALUES (1, ?, ?, 507, 'E')",
                        {inscricao, nome});
    }
    // A category-1 bond dismissed ("I1") on the given date, with a declared remuneration.
    void Vinculo(qint64 inscricao, qint64 pis, const QString& nome, int estado, const QDate& demissao,
                 const QString& validacao = QStringLiteral("N")) {
        // A second bond for the same PIS reuses the worker row instead of inserting another.
        if (Banco().Query("SELECT NU_PIS FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ?", {pis})->Vazio())
            Banco().Execute("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?)",
                            {pis, nome});
        // Every bond uses kAdmissao as both admission and option date, so a bond is found by
        // company and PIS alone.
        Banco().Execute(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, DT_OPCAO, DT_MOVIMENTACAO_VINCULO, CO_MOVIMENTACAO, "
            "IC_AVISO_PREVIO, IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) "
            "VALUES (1, ?, ?, 1, ?, ?, ?, 'I1', 1, ?, ?)",
            {inscricao, pis, TValor::Data(kAdmissao), TValor::Data(kAdmissao), TValor::Data(demissao), estado,
             validacao});
        // The termination record always carries a remuneration of 1500.
        Banco().Execute("INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                        "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_RESCISAO, IC_TIPO_PNSO_ALMNA, "
                        "IC_ORIGEM_SALDO_RESCISORIO) VALUES (1, ?, ?, 1, ?, 1500, 'N', 'N')",
                        {inscricao, pis, TValor::Data(kAdmissao)});
    }
    // Changes columns of a bond's row in a table ("SET ..." with its own parameters first).
    void Alterar(const QString& tabela, const QString& atribuicoes, TParametros parametros, qint64 inscricao,
                 qint64 pis) {
        // The caller's SET parameters come first, then the company and PIS for the WHERE, in
        // placeholder order. For example, "X = ?" with {5} binds 5, then the company, then the
        // PIS. Table and assignments are pasted into the SQL text, so they must be literal SQL.
        parametros.insert(parametros.end(), {inscricao, pis});
        Banco().Execute("UPDATE " + tabela + " SET " + atribuicoes + " WHERE NU_INSCRICAO = ? AND NU_PIS = ?",
                        parametros);
    }
    void Conta(qint64 inscricao, qint64 pis, int situacaoConta, int situacaoPIS, double saldo,
               const QDate& gravacao, qint64 numero = 1) {
        // One account row for the bond, under employee number numero (1 by default), with the
        // given account and PIS situations, balance and recording date.
        Banco().Execute(
            "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, NU_SITUACAO_CONTA_EMPREGADO, "
            "NU_SITUACAO_PIS, VR_SALDO_RESCISORIO, DT_GRAVACAO_ARQUIVO, NU_SITUACAO_CONTA_EMPRESA) "
            "VALUES (1, ?, ?, 1, ?, ?, ?, ?, ?, ?, 0)",
            {inscricao, pis, TValor::Data(kAdmissao), numero, situacaoConta, situacaoPIS, saldo,
             TValor::Data(gravacao)});
    }
    void AlteracaoPendente(qint64 inscricao, qint64 pis) {
        // An account row under employee number 7 with a different name, plus an unconfirmed
        // register change of type 406 that points at that number.
        Banco().Execute(
            "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, NO_EMPREGADO, "
            "NU_SITUACAO_CONTA_EMPREGADO) VALUES (1, ?, ?, 1, ?, 7, 'OUTRO NOME', 0)",
            {inscricao, pis, TValor::Data(kAdmissao)});
        Banco().Execute("INSERT INTO SFGTBG05_ALTERACAO_CADASTRAL (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                        "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_TIPO_ALTERACAO, IC_CONFIRMACAO, "
                        "NU_EMPREGADO_TAVRA_ALT_CDSTL) VALUES (1, ?, ?, 1, ?, 406, 'N', 7)",
                        {inscricao, pis, TValor::Data(kAdmissao)});
    }
    // Working days and pro-rata collection dates of a small index fixture (edital = the month of
    // the first collection date).
    void DiasUteis(const std::vector<QDate>& dias) {
        // The dates are written as given, with no weekday filter.
        for (const QDate& dia : dias)
            Banco().Execute("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (?)", {TValor::Data(dia)});
    }
    void Recolhimentos(const QDate& edital, const std::vector<QDate>& dias) {
        // Every collection date gets the same three factors under the caller's edital.
        for (const QDate& dia : dias)
            Banco().Execute(
                "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
                "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES (?, ?, 0.1, 0.09, 0.085)",
                {TValor::Data(edital), TValor::Data(dia)});
    }
    // Opens a collection on the date (or closes any with an invalid date) and reloads the dates.
    void Abertura(const QDate& pagamento) {
        // Deleting first leaves at most one opening; an invalid date just leaves none.
        Banco().Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
        if (pagamento.isValid())
            Banco().Execute("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                            "DT_PAGAMENTO) VALUES (1, ?, ?)",
                            {kResponsavel, TValor::Data(pagamento)});
        // The reload makes the environment's payment date follow the table.
        Ambiente().RecarregarDatas(Banco());
    }
    // ASSERT_TRUE in a void helper returns only from this function, not from the test; the tree's
    // failure text is streamed with it.
    void Construir() { ASSERT_TRUE(m_Arvore.Construir()) << m_Arvore.Falha().toStdString(); }
    // The tree node of a bond (or of a company with pis 0).
    int No(qint64 inscricao, qint64 pis = 0) const {
        // Companies are level-1 records with pis 0 and bonds are level-2 records with their PIS.
        // Returns -1 when nothing matches.
        for (const TRecArvore& r : m_Arvore.Registros())
            if (r.inscricao == inscricao && r.pis == pis && (pis == 0 ? r.nivel == 1 : r.nivel == 2))
                return r.no;
        return -1;
    }
    const TRecArvore& Registro(qint64 inscricao, qint64 pis = 0) const {
        // The record must exist, because No's result is used directly as the index.
        return m_Arvore.Registros()[static_cast<size_t>(No(inscricao, pis))];
    }
    int EstadoGravado(qint64 inscricao, qint64 pis) {
        // Reads the first row, so each company and PIS pair is expected to have one bond.
        return Banco()
            .Query("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_INSCRICAO = ? AND "
                   "NU_PIS = ?",
                   {inscricao, pis})
            ->Valor(0)
            .AsInteger();
    }
    // The message codes of the recorded dialogs ("FE0062", "990404", or "" for direct texts).
    std::vector<std::string> Codigos() const {
        std::vector<std::string> codigos;
        for (const TDialogoMensagem& d : m_Gravador.Dialogos()) {
            // The prefix "Mensagem não encontrada - " is 26 characters long. Cutting it off lets
            // the code behind it still count.
            const QString texto =
                d.texto.startsWith(QLatin1String("Mensagem não encontrada - ")) ? d.texto.mid(26) : d.texto;
            const qsizetype separador = texto.indexOf(QLatin1String(" - "));
            // A code is kept only when " - " starts exactly at position 6. "FE0368 - texto" gives
            // "FE0368", and a text without that separator gives "".
            codigos.push_back(separador == 6 ? texto.left(6).toStdString() : std::string());
        }
        return codigos;
    }
    // The closing inconsistencies: message number and PIS.
    std::vector<std::pair<int, qint64>> Inconsistencias() {
        std::vector<std::pair<int, qint64>> linhas;
        // Only file 3's inconsistencies are read, ordered by their number.
        auto r =
            Banco().Query("SELECT NU_MENSAGEM, CO_PIS_INCONSISTENCIA FROM SFGTBG18_INCONSISTENCIA_ARQUIVO "
                          "WHERE NU_ARQUIVO = 3 ORDER BY NU_INCONSISTENCIA");
        for (r->Primeiro(); !r->Fim(); r->Proximo())
            linhas.emplace_back(r->Campo("NU_MENSAGEM").AsInteger(),
                                r->Campo("CO_PIS_INCONSISTENCIA").AsInt64());
        return linhas;
    }

private:
    // The declaration order matters: the database must be built before the tree that reads it.
    TBancoTeste m_Teste;
    TArvore m_Arvore;
    TUtilitarios m_Utilitarios;
    TApresentadorGravador m_Gravador;
};
