#include "TfrmDadosComplementares.h"

#include "TComplementosTrabalhador.h"
#include "TFixturaMovimentoDesktop.h"
#include "TfrmAdicionarCompetencia.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using F = TFixturaMovimentoDesktop;

class TfrmDadosComplementaresTest : public ::testing::Test {
protected:
    TfrmDadosComplementaresTest() {
        f.Cadastro({{F::kAna, 1}});
        f.Indices();
        f.Abertura(QDate(2026, 3, 12));
        f.Construir();
        quadro.show();
    }
    void Exibir() { quadro.Exibir(f.Registro(F::kAna)); }

    // Fills the dialog's fields as a user would and presses "&Salvar".
    static void Preencher(TfrmAdicionarCompetencia& dialogo, const QString& mes, const QString& ano,
                          const QString& remuneracao) {
        dialogo.ComboMes()->setCurrentIndex(dialogo.ComboMes()->findText(mes));
        dialogo.ComboAno()->setCurrentIndex(dialogo.ComboAno()->findText(ano));
        dialogo.EdicaoRemuneracao()->clear();
        QTest::keyClicks(dialogo.EdicaoRemuneracao(), remuneracao);
        QTest::mouseClick(dialogo.BotaoSalvar(), Qt::LeftButton);
    }
    // "&Novo Complemento" on the active tab with a competence typed into the dialog; answers
    // whether the dialog accepted it (a refused one is cancelled).
    bool NovoComplemento(const QString& mes, const QString& ano, const QString& remuneracao) {
        bool aceito = false;
        f.AoAbrirJanelaModal("TfrmAdicionarCompetencia", [&](QWidget* modal) {
            auto* dialogo = static_cast<TfrmAdicionarCompetencia*>(modal);
            Preencher(*dialogo, mes, ano, remuneracao);
            aceito = dialogo->result() == QDialog::Accepted;
            if (!aceito)
                QTest::mouseClick(dialogo->BotaoCancelar(), Qt::LeftButton);
        });
        QTest::mouseClick(quadro.BotaoNovoComplemento(), Qt::LeftButton);
        return aceito;
    }
    QStringList Linhas(int tipo) {
        QStringList linhas;
        QTableWidget* grade = quadro.Grade(tipo);
        for (int linha = 0; linha < grade->rowCount(); ++linha)
            linhas << grade->item(linha, 0)->text() + QLatin1Char(' ') + grade->item(linha, 1)->text() +
                          QLatin1Char(' ') + grade->item(linha, 2)->text();
        return linhas;
    }

    F f;
    TJanelaGravadora janela;
    TfrmDadosComplementares quadro{&janela};
};

} // namespace

// A competence typed into the dialog becomes a row of the active tab's grid with its deposit
// (8 % of the remuneration), and the totals follow: the tab's total, and the total balance base
// (balance 2.000,00 + JAM 35,50 + the complements). The same competence is refused again in
// the same kind ("430292") but taken once in another kind; deleting brings the totals back.
TEST_F(TfrmDadosComplementaresTest, IncluirCompetenciaPeloDialogoEAtualizarOsTotais) {
    Exibir();
    EXPECT_EQ(quadro.Empresa()->text(), QStringLiteral("33.444.555/0001-72 - EMPRESA A"));
    EXPECT_EQ(quadro.Trabalhador()->text(), QStringLiteral("100.00000.00-1 - ANA"));
    EXPECT_EQ(quadro.SaldoRescisorio()->text(), QStringLiteral("2.035,50"));
    EXPECT_EQ(quadro.TotalSaldoRescisorio()->text(), QStringLiteral("2.035,50"));
    EXPECT_TRUE(quadro.TotalDepositoZorv()->isHidden());
    EXPECT_FALSE(quadro.Observacao()->isHidden());
    EXPECT_TRUE(quadro.BotaoSimulacao()->isEnabled());

    EXPECT_TRUE(NovoComplemento(QStringLiteral("01"), QStringLiteral("2026"), QStringLiteral("12345,67")));
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"430078"});
    EXPECT_EQ(Linhas(1), QStringList{QStringLiteral("01/2026 12.345,67 987,65")});
    EXPECT_EQ(quadro.Total(1)->text(), QStringLiteral("987,65"));
    EXPECT_EQ(quadro.TotalSaldoRescisorio()->text(), QStringLiteral("3.023,15"));
    EXPECT_EQ(quadro.Grade(1)->currentRow(), 0);

    f.Respostas().dialogos.clear();
    EXPECT_FALSE(NovoComplemento(QStringLiteral("01"), QStringLiteral("2026"), QStringLiteral("500")));
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"430292"});
    EXPECT_EQ(Linhas(1).size(), 1);

    quadro.Abas()->setCurrentIndex(1);
    f.Respostas().dialogos.clear();
    EXPECT_TRUE(NovoComplemento(QStringLiteral("01"), QStringLiteral("2026"), QStringLiteral("500")));
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"440078"});
    EXPECT_EQ(Linhas(2), QStringList{QStringLiteral("01/2026 500,00 40,00")});
    EXPECT_EQ(quadro.Total(2)->text(), QStringLiteral("40,00"));
    EXPECT_EQ(quadro.TotalSaldoRescisorio()->text(), QStringLiteral("3.063,15"));

    // Deleting the first tab's row: confirmation "430036", then "430068".
    quadro.Abas()->setCurrentIndex(0);
    quadro.Grade(1)->selectRow(0);
    f.Respostas().dialogos.clear();
    f.Respostas().respostas = {TBotaoMensagem::ResultadoSim};
    QTest::mouseClick(quadro.BotaoExcluir(), Qt::LeftButton);
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"430036", "430068"}));
    EXPECT_TRUE(Linhas(1).isEmpty());
    EXPECT_EQ(quadro.Total(1)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(quadro.TotalSaldoRescisorio()->text(), QStringLiteral("2.075,50"));
    EXPECT_EQ(f.Banco()
                  .Query("SELECT VR_DEPOSITO_CMPLO_SALDO FROM SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = ?",
                         {F::kAna})
                  ->Valor(0)
                  .AsFloat(),
              40.0);

    // An empty grid has nothing to delete.
    f.Respostas().dialogos.clear();
    QTest::mouseClick(quadro.BotaoExcluir(), Qt::LeftButton);
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"430290"});
}

// The dialog's checks, each with the active tab's prefix; a refused competence leaves the dialog
// open.
TEST_F(TfrmDadosComplementaresTest, DialogoRecusaCompetenciasInvalidas) {
    Exibir();
    TComplementosTrabalhador complementos(f.Banco());
    ASSERT_TRUE(complementos.Carregar({1, F::kEmpresa, F::kAna, 1, TDataHora::DeData(F::kAdmissao)}));
    struct Caso {
        const char* mes;
        const char* ano;
        const char* remuneracao;
        const char* mensagem;
    };
    // The option month is 03/2015 and the termination month 02/2026.
    const Caso casos[] = {
        {"", "2020", "100", "450278"},    {"05", "", "100", "450279"},     {"05", "2020", "", "450274"},
        {"05", "2020", "0,00", "450274"}, {"02", "2015", "100", "450395"}, {"03", "2026", "100", "450411"},
    };
    for (const Caso& caso : casos) {
        f.Respostas().dialogos.clear();
        TfrmAdicionarCompetencia dialogo(complementos, 3, &quadro);
        dialogo.show();
        Preencher(dialogo, QString::fromLatin1(caso.mes), QString::fromLatin1(caso.ano),
                  QString::fromLatin1(caso.remuneracao));
        EXPECT_EQ(f.Codigos(), std::vector<std::string>{caso.mensagem}) << caso.mes << "/" << caso.ano;
        EXPECT_NE(dialogo.result(), QDialog::Accepted);
        EXPECT_TRUE(dialogo.isVisible());
    }

    // The remuneration takes thirteen digits and two decimals at most.
    TfrmAdicionarCompetencia dialogo(complementos, 3, &quadro);
    QTest::keyClicks(dialogo.EdicaoRemuneracao(), QStringLiteral("12345678901234,567"));
    EXPECT_EQ(dialogo.EdicaoRemuneracao()->text(), QStringLiteral("1234567890123,56"));
    EXPECT_EQ(dialogo.ComboMes()->count(), 12);
    // The years go from the option (03/2015) to the termination (02/2026): no year before the
    // bond's first possible competence is offered.
    ASSERT_GT(dialogo.ComboAno()->count(), 0);
    EXPECT_EQ(dialogo.ComboAno()->itemText(0), QStringLiteral("2015"));
    EXPECT_EQ(dialogo.ComboAno()->itemText(dialogo.ComboAno()->count() - 1), QStringLiteral("2026"));
    EXPECT_EQ(dialogo.ComboAno()->count(), 12);
}

// Refusals before the dialog: no open collection ("0062"), a bond that takes no complements
// ("0277"); a sent bond shows the collection's deposits in its total and cannot be simulated.
TEST_F(TfrmDadosComplementaresTest, RecusasEVinculoEnviado) {
    f.Banco().Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
    TAmbiente::Instancia().RecarregarDatas(f.Banco());
    Exibir();
    QTest::mouseClick(quadro.BotaoNovoComplemento(), Qt::LeftButton);
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"430062"});

    f.Abertura(QDate(2026, 3, 12));
    f.Banco().Execute(
        "UPDATE SFGTBG06_INFORMACAO_RESCISAO SET DT_DISSIDIO = '2026-01-10', VR_DISSIDIO = 3000");
    Exibir();
    EXPECT_EQ(quadro.SaldoRescisorio()->text(), QStringLiteral("3.000,00"));
    f.Respostas().dialogos.clear();
    quadro.Abas()->setCurrentIndex(1);
    QTest::mouseClick(quadro.BotaoNovoComplemento(), Qt::LeftButton);
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"440277"});

    f.Banco().Execute(
        "UPDATE SFGTBG06_INFORMACAO_RESCISAO SET DT_DISSIDIO = NULL, VR_DISSIDIO = 0, "
        "VR_DEPOSITO_RESCISAO = 120, VR_JAM_RESCISAO = 1.5, VR_DEPOSITO_ANTERIOR_RESCISAO = 100, "
        "VR_JAM_ANTERIOR_RESCISAO = 2, VR_DEPOSITO_AVISO_PREVIO = 80, VR_JAM_AVISO_PREVIO = 1");
    f.Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 2");
    Exibir();
    EXPECT_FALSE(quadro.TotalDepositoZorv()->isHidden());
    EXPECT_TRUE(quadro.Observacao()->isHidden());
    EXPECT_EQ(quadro.TotalDepositoZorv()->text(), QStringLiteral("304,50"));
    EXPECT_EQ(quadro.TotalSaldoRescisorio()->text(), QStringLiteral("2.340,00"));
    EXPECT_FALSE(quadro.BotaoSimulacao()->isEnabled());
}
