#pragma once

#include "TApresentadorGravador.h"
#include "TArqRescisorio.h"
#include "TBancoTeste.h"
#include "TCanalFalso.h"
#include "TConfiguracao.h"
#include "TConsultasSistema.h"
#include "TInstalacao.h"
#include "TRelogioTeste.h"
#include "TUtilitarios.h"

#include <QDate>
#include <QStringDecoder>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

// A collection ready to be closed, written straight into a fresh database: the responsible
// party and employers with every field the file carries, bonds paid on time (payment date
// 01/06/2005, termination 03/06/2005, so no index table is needed), the working days, the
// opening, a fake channel behind the utility object, a clock that stands still and an
// installation in the test's folder. Every statement binds its values.
class TFixturaFechamento {
public:
    static constexpr qint64 kResponsavel = 11222333000181LL;
    static constexpr qint64 kEmpresaA = 33444555000172LL;
    static constexpr qint64 kEmpresaB = 44555666000133LL;
    static constexpr qint64 kAna = 10000000001LL;
    static constexpr qint64 kBruno = 10000000002LL;
    static constexpr qint64 kCarla = 10000000003LL;
    static inline const QDate kPagamento{2005, 6, 1};
    static inline const QDate kRescisao{2005, 6, 3};
    static inline const QDate kAdmissao{2001, 3, 1};
    static inline const QDateTime kAgora{QDate(2005, 6, 1), QTime(10, 20, 30, 123)};

    // The tables a closing writes (and must leave as they were when it fails).
    static inline const QStringList kTabelas{"SFGTBG01_ABERTURA_RECOLHIMENTO",
                                             "SFGTBG04_VINCULO_EMPREGATICIO",
                                             "SFGTBG06_INFORMACAO_RESCISAO",
                                             "SFGTBG07_COMPLEMENTO_SALDO",
                                             "SFGTBG08_GUIA_TOTALIZADORA",
                                             "SFGTBG09_GUIA_INDIVIDUAL",
                                             "SFGTBG13_PROTOCOLO",
                                             "SFGTBG14_OCORRENCIA_GUIA",
                                             "SFGTBG15_ENVIO_EMPRESA",
                                             "SFGTBG16_ENVIO_EMPREGADO"};

    TFixturaFechamento() : m_Relogio(kAgora), m_Instalacao(m_Teste.Pasta()) {
        m_Utilitarios.DefinirBanco(&Banco());
        m_Utilitarios.DefinirApresentador(&m_Gravador);
        m_Utilitarios.DefinirCanal(&m_Canal);
        Banco().Execute(
            "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
            "DE_LOGRADOURO, NO_BAIRRO, NO_LOCALIDADE, NU_CEP, SG_UF, NU_DDD, NU_TELEFONE, NO_CONTATO, "
            "CO_ENDERECO_VIRTUAL_CONTATO, IC_ESTADO_EMPRESA) "
            "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'R')",
            {kResponsavel, "ESCRITORIO CONTABIL CENTRAL LTDA", "SCS QUADRA 2 BLOCO C", "ASA SUL", "BRASILIA",
             70302000, "DF", 61, 33224455, "JOAO DA SILVA", "contato@contabil.com.br"});
        for (QDate dia(2005, 5, 1); dia <= QDate(2005, 7, 31); dia = dia.addDays(1))
            if (dia.dayOfWeek() <= 5)
                Banco().Execute("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (?)", {TValor::Data(dia)});
        Banco().Execute("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                        "DT_PAGAMENTO) VALUES (1, ?, ?)",
                        {kResponsavel, TValor::Data(kPagamento)});
    }

    TIbxUtils& Banco() { return m_Teste.Banco(); }
    // Another desk on the same database.
    std::unique_ptr<TIbxUtils> OutraEstacao() { return m_Teste.NovaConexao(); }
    TUtilitarios& Utilitarios() { return m_Utilitarios; }
    TCanalFalso& Canal() { return m_Canal; }
    TRelogioTeste& Relogio() { return m_Relogio; }
    TApresentadorGravador& Gravador() { return m_Gravador; }
    const TInstalacao& Instalacao() const { return m_Instalacao; }

    // The settings: the channel in use unless `modoTeste`; generated files kept with `grava`.
    static TConfiguracao Configuracao(bool modoTeste = false, bool grava = false) {
        return TConfiguracao::DeLinhas(
            {modoTeste ? "SELECIONA_ARQUIVO_TELVIA=N" : "SELECIONA_ARQUIVO_TELVIA=S",
             grava ? "GRAVA_ARQUIVO=S" : "GRAVA_ARQUIVO=N"});
    }

    // An employer (SIMPLES 1, FPAS 507, so its contributions are due).
    void Empresa(qint64 inscricao, const QString& nome) {
        Banco().Execute(
            "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_SIMPLES, SG_UF, NU_IBGE, "
            "NU_INSS, NO_RAZAO_SOCIAL, DE_LOGRADOURO, NO_BAIRRO, NO_LOCALIDADE, NU_CEP, NU_DDD, "
            "NU_TELEFONE, IC_ESTADO_EMPRESA) VALUES (1, ?, 1, 'GO', 4120400, 507, ?, "
            "'AVENIDA GOIAS 1000', 'SETOR CENTRAL', 'GOIANIA', 74005010, 62, 32125566, 'E')",
            {inscricao, nome});
    }

    // A category-1 bond taking part in the collection, dismissed without cause ("I1") on
    // 03/06/2005 after a worked notice, with remunerations 1234.56 and 500.00 and a balance of
    // 1000.00 informed by the employer: deposits 98.76, 40.00, 0 and 455.50, contributions 6.17,
    // 2.50, 0 and 113.88, fine base 1138.76.
    void Vinculo(qint64 inscricao, qint64 pis, const QString& nome, int estado = 1) {
        Banco().Execute(
            "INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NU_GRAU_INSTRUCAO, NO_EMPREGADO, NU_CTPS, "
            "NU_SERIE_CTPS, IC_SEXO, DT_NASCIMENTO, NU_INSCRICAO_CPF) VALUES (?, 7, ?, 1234567, 123, 2, ?, "
            "12345678909)",
            {pis, nome, TValor::Data(QDate(1980, 5, 10))});
        Admissao(inscricao, pis, kAdmissao, estado);
    }

    // Another bond of a worker already registered, admitted on another day, with the same data.
    void Admissao(qint64 inscricao, qint64 pis, const QDate& dataAdmissao, int estado = 1) {
        const TValor admissao = TValor::Data(dataAdmissao);
        Banco().Execute(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, CO_MOVIMENTACAO, CO_CBO, CO_SAQUE, DT_OPCAO, "
            "NU_TIPO_INSO_TMDR, NU_INSCRICAO_TMDR, IC_AVISO_PREVIO, DT_INICIO_AVISO_PRVO, "
            "IC_REPOSICAO_VAGAS, QT_HORAS_TRBS_SMNA, IC_ESTADO_MOVIMENTO, DT_MOVIMENTACAO_VINCULO, "
            "NU_BANCO_CONTA, NU_AGENCIA_CONTA, NU_CONTA_BANCARIA, IC_VALIDACAO_VINCULO) "
            "VALUES (1, ?, ?, 1, ?, 'I1', '07150', '01', ?, 0, 0, 1, ?, 'N', 44, ?, ?, 104, '1234', "
            "'000123456789', 'N')",
            {inscricao, pis, admissao, admissao, TValor::Data(QDate(2005, 5, 4)), estado,
             TValor::Data(kRescisao)});
        Banco().Execute("INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                        "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_DISSIDIO, VR_REMUNERACAO_ANTERIOR_RSCSO, "
                        "VR_REMUNERACAO_RESCISAO, VR_AVISO_PREVIO, IC_TIPO_PNSO_ALMNA, VR_PENSAO_ALMNA, "
                        "IC_ORIGEM_SALDO_RESCISORIO, VR_SALDO_RESCISORIO, VR_DEPOSITO_CMPLO_SALDO) "
                        "VALUES (1, ?, ?, 1, ?, 0, 1234.56, 500, 0, 'N', 0, 'E', 1000, 0)",
                        {inscricao, pis, admissao});
    }

    // Changes columns of a bond's row in a table ("SET ..." with its own parameters first).
    void Alterar(const QString& tabela, const QString& atribuicoes, TParametros parametros, qint64 inscricao,
                 qint64 pis) {
        parametros.insert(parametros.end(), {inscricao, pis});
        Banco().Execute("UPDATE " + tabela + " SET " + atribuicoes + " WHERE NU_INSCRICAO = ? AND NU_PIS = ?",
                        parametros);
    }

    // `quantidade` competences of a kind from January 2003 on, deposit 10.00 plus one cent per
    // competence.
    void Complementos(qint64 inscricao, qint64 pis, int tipo, int quantidade) {
        for (int i = 0; i < quantidade; ++i) {
            const QDate mes = QDate(2003, 1, 1).addMonths(i);
            Banco().Execute(
                "INSERT INTO SFGTBG07_COMPLEMENTO_SALDO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA, "
                "VR_REMUNERACAO, VR_DEPOSITO) VALUES (1, ?, ?, 1, ?, ?, ?, ?, 125, ?)",
                {inscricao, pis, TValor::Data(kAdmissao), tipo, mes.year(), mes.month(), 10.0 + i / 100.0});
        }
    }

    // A closing run with the settings, the fixture's clock, its own guide identifier issuer and
    // a file identifier taken from the clock.
    std::unique_ptr<TArqRescisorio> Arquivo(const TConfiguracao& configuracao) {
        auto arquivo =
            std::make_unique<TArqRescisorio>(&Banco(), m_Utilitarios, configuracao, m_Instalacao, m_Relogio);
        arquivo->DefinirEmissao(m_Emissao);
        arquivo->DefinirIdentificador([this](const QString& texto) {
            return TConsultasSistema::MontarIdentificador(m_Relogio.Agora(), texto);
        });
        return arquivo;
    }

    // The lines of the file the channel was handed, decoded from the Windows code page.
    QStringList LinhasEnviadas(size_t envio = 0) const {
        if (envio >= m_Canal.envios.size())
            return {};
        QStringDecoder decodificador("windows-1252");
        QString texto = decodificador.decode(m_Canal.envios[envio].conteudo);
        QStringList linhas = texto.split(QStringLiteral("\r\n"));
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return linhas;
    }

    // The rows of the tables a closing writes, each row as one text, sorted.
    std::map<QString, QStringList> Retrato() {
        std::map<QString, QStringList> retrato;
        for (const QString& tabela : kTabelas) {
            auto linhas = Banco().Query("SELECT * FROM " + tabela);
            QStringList textos;
            for (int i = 0; i < linhas->Quantidade(); ++i) {
                QStringList valores;
                for (const TValor& valor : linhas->LinhaEm(i))
                    valores << valor.TextoLog();
                textos << valores.join(QLatin1Char('|'));
            }
            textos.sort();
            retrato[tabela] = textos;
        }
        return retrato;
    }

    // The message numbers of the closing inconsistencies, in the order they were recorded.
    std::vector<int> Inconsistencias() {
        std::vector<int> mensagens;
        auto linhas =
            Banco().Query("SELECT NU_MENSAGEM FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 3 "
                          "ORDER BY NU_INCONSISTENCIA");
        for (int i = 0; i < linhas->Quantidade(); ++i)
            mensagens.push_back(linhas->LinhaEm(i).at(0).AsInteger());
        return mensagens;
    }

    int Contar(const QString& sql, const TParametros& parametros = {}) {
        return Banco().Query(sql, parametros)->Valor(0).AsInteger();
    }

    // The files left in the installation's scratch folder.
    QStringList ArquivosTemporarios() const {
        return QDir(m_Instalacao.PastaTemp()).entryList(QDir::Files, QDir::Name);
    }

private:
    TBancoTeste m_Teste;
    TRelogioTeste m_Relogio;
    // The guide identifiers issued by this fixture's runs, retries included.
    TEmissaoIdentificadorGuia m_Emissao;
    TInstalacao m_Instalacao;
    TUtilitarios m_Utilitarios;
    TApresentadorGravador m_Gravador;
    TCanalFalso m_Canal;
};
