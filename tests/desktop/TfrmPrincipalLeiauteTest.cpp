// The main window's layout and place on the screen: at its least size every frame shows its
// numbers whole and the tree keeps its width; the window opens inside the screen, maximised the
// first time on a small screen, and where it was when it last closed.
#include "TfrmPrincipal.h"

#include "TAplicacaoTeste.h"
#include "TColocacaoJanela.h"
#include "TComplementosTrabalhador.h"
#include "TDataEdicao.h"
#include "TEdicao.h"
#include "TEspelhoArvore.h"
#include "TFormatacao.h"
#include "TFramePadrao.h"
#include "TInstalacaoDesktopTeste.h"
#include "TMaskEdicao.h"
#include "TMoedaEdicao.h"
#include "TfrmAdicionarCompetencia.h"
#include "TfrmAjuda.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

namespace {
using R = TRegrasComandos;
using I = TInstalacaoDesktopTeste;

// The widest digit of the field's font in every digit position of the model.
QString EmDigitosLargos(const QLineEdit& campo, QString modelo) {
    QChar largo = u'0';
    for (char16_t c = u'0'; c <= u'9'; ++c)
        if (campo.fontMetrics().horizontalAdvance(QChar(c)) > campo.fontMetrics().horizontalAdvance(largo))
            largo = QChar(c);
    for (QChar& c : modelo)
        if (c.isDigit())
            c = largo;
    return modelo;
}

// The widest value a field of the frames may hold, from its own rules: a money field's maximum,
// a mask's pattern, a digit field's length, a date; a free text shows at least twenty capitals
// from "A" on (it scrolls beyond). Empty for a field of an unknown kind.
QString MaisLargo(const QLineEdit& campo) {
    if (const auto* moeda = qobject_cast<const TMoedaEdicao*>(&campo))
        return EmDigitosLargos(campo, TFormatacao::TextoDinheiro(moeda->Maximo()));
    if (const auto* mascara = qobject_cast<const TMaskEdicao*>(&campo))
        return EmDigitosLargos(campo, mascara->Mascara().section(u';', 0, 0).replace(u'9', u'0'));
    if (const auto* edicao = qobject_cast<const TEdicao*>(&campo)) {
        if (edicao->Filtro() == TEdicao::TFiltro::Digitos)
            return EmDigitosLargos(campo, QString(edicao->maxLength(), u'0'));
        return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").left(std::min(edicao->maxLength(), 20));
    }
    if (qobject_cast<const TDataEdicao*>(campo.parentWidget()) != nullptr)
        return EmDigitosLargos(campo, QStringLiteral("00/00/0000"));
    if (qobject_cast<const QComboBox*>(campo.parentWidget()) != nullptr)
        return EmDigitosLargos(campo, QString(campo.maxLength(), u'0'));
    return {};
}

// Whether the field shows the text whole, as painted: with the caret at the end the text
// starts where it starts with the caret at the beginning (nothing was scrolled out of sight).
bool MostraInteiro(QLineEdit& campo, const QString& texto) {
    const QString antes = campo.text();
    campo.setText(texto);
    campo.setCursorPosition(static_cast<int>(campo.displayText().size()));
    campo.repaint();
    const int fim = campo.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    campo.setCursorPosition(0);
    campo.repaint();
    const int inicio = campo.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    campo.setText(antes);
    return fim - inicio + 1 >= campo.fontMetrics().horizontalAdvance(texto);
}

// Every visible text field of the widget shows its widest value whole.
void VerificarCampos(QWidget& area, const std::string& onde) {
    int verificados = 0;
    for (QLineEdit* campo : area.findChildren<QLineEdit*>()) {
        if (!campo->isVisible())
            continue;
        const QString texto = MaisLargo(*campo);
        const std::string nome = onde + " / " + campo->objectName().toStdString() + " (" +
                                 campo->parentWidget()->objectName().toStdString() + ")";
        ASSERT_FALSE(texto.isEmpty()) << "field of an unknown kind: " << nome;
        EXPECT_TRUE(MostraInteiro(*campo, texto)) << nome << ": \"" << texto.toStdString() << "\" needs "
                                                  << campo->fontMetrics().horizontalAdvance(texto)
                                                  << " px, the field is " << campo->width() << " px wide";
        ++verificados;
    }
    EXPECT_GT(verificados, 0) << onde;
}

class TfrmPrincipalLeiauteTest : public ::testing::Test {
protected:
    void SetUp() override {
        AplicacaoTeste();
        ASSERT_EQ(m_Instalacao.Iniciar(), TSituacaoInicio::Pronto);
        m_Instalacao.RegistroPequeno();
    }
    void TearDown() override { m_Janela.reset(); }

    TfrmPrincipal& Abrir() {
        m_Janela = std::make_unique<TfrmPrincipal>();
        return *m_Janela;
    }
    void Clicar(int aba, int no) {
        m_Janela->Abas()->setCurrentIndex(aba);
        QTreeWidget* arvore = m_Janela->Arvore(aba);
        QTreeWidgetItem* item = TEspelhoArvore::Item(*arvore, no);
        ASSERT_NE(item, nullptr) << no;
        arvore->setCurrentItem(item);
        QApplication::processEvents();
    }
    // The remembered place, as the configuration file now holds it.
    QString Guardada() const {
        const auto configuracao = TConfiguracao::Ler(m_Instalacao.Instalacao().ArquivoConfiguracao());
        return configuracao.has_value() ? configuracao->JanelaPrincipal() : QStringLiteral("(no file)");
    }
    // The program starts again: the configuration is read from the file.
    void Reiniciar() {
        TAmbiente::Instancia().DefinirConfiguracao(
            *TConfiguracao::Ler(m_Instalacao.Instalacao().ArquivoConfiguracao()));
    }
    void Guardar(const QString& geometria) {
        TConfiguracao configuracao = TAmbiente::Instancia().Configuracao();
        configuracao.DefinirJanelaPrincipal(geometria);
        TAmbiente::Instancia().DefinirConfiguracao(configuracao);
    }

    TInstalacaoDesktopTeste m_Instalacao;
    std::unique_ptr<TfrmPrincipal> m_Janela;
};

// At the window's least size every frame (each tab of it) shows the widest value of each of its
// fields whole, the trees keep their least width, no frame makes that size larger, and the
// window does not go below it.
TEST_F(TfrmPrincipalLeiauteTest, NoTamanhoMinimoCadaFrameMostraSeusCamposInteiros) {
    TfrmPrincipal& janela = Abrir();
    janela.show();
    QApplication::processEvents();
    const QSize minimo = janela.minimumSize();
    ASSERT_TRUE(minimo.isValid());
    janela.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(janela.size(), minimo);

    const int empresa = I::No(I::kEmpresaA);
    const int bruno = I::No(I::kEmpresaA, 10000000002);
    struct Caso {
        int aba;
        int no;
        const char* frame;
    };
    const Caso casos[] = {
        {R::Cadastro, 0, "frmCadastroResponsavel"},      {R::Cadastro, empresa, "frmCadastroEmpresa"},
        {R::Cadastro, bruno, "frmCadastroTrabalhador"},  {R::Movimento, 0, "frmAbreMovimento"},
        {R::Movimento, bruno, "frmDadosComplementares"},
    };
    for (const Caso& caso : casos) {
        Clicar(caso.aba, caso.no);
        TFramePadrao* frame = janela.FrameAtual();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->objectName(), caso.frame);
        EXPECT_EQ(janela.minimumSize(), minimo) << caso.frame;
        janela.resize(minimo);
        QApplication::processEvents();
        EXPECT_GE(janela.Arvore(caso.aba)->width(), janela.LarguraMinimaArvore()) << caso.frame;
        EXPECT_GE(frame->width(), frame->minimumSizeHint().width()) << caso.frame;
        EXPECT_GE(frame->height(), frame->minimumSizeHint().height()) << caso.frame;

        const QList<QTabWidget*> abas = frame->findChildren<QTabWidget*>();
        if (abas.isEmpty())
            VerificarCampos(*frame, caso.frame);
        for (QTabWidget* abasFrame : abas) {
            for (int i = 0; i < abasFrame->count(); ++i) {
                abasFrame->setCurrentIndex(i);
                QApplication::processEvents();
                VerificarCampos(*abasFrame->widget(i),
                                caso.frame + (" / " + abasFrame->tabText(i).toStdString()));
            }
            abasFrame->setCurrentIndex(0);
        }
    }

    // The tree keeps its width when the divider is pulled over it.
    auto* divisor = janela.findChild<QSplitter*>("splPrincipal");
    ASSERT_NE(divisor, nullptr);
    divisor->setSizes({0, 5000});
    QApplication::processEvents();
    EXPECT_GE(janela.Arvore(R::Movimento)->width(), janela.LarguraMinimaArvore());
    EXPECT_GE(janela.LarguraMinimaArvore(), 24 * janela.Arvore(0)->fontMetrics().averageCharWidth());
}

// The first time, on the primary screen of 800x600, the window opens maximised; closing it keeps
// its place in "VASK.ini", and the next run opens it there again, inside the screen.
TEST_F(TfrmPrincipalLeiauteTest, AJanelaAbreDentroDaTelaEVoltaOndeEstava) {
    ASSERT_EQ(Guardada(), "");
    {
        TfrmPrincipal& janela = Abrir();
        janela.RestaurarGeometria();
        EXPECT_TRUE(janela.windowState() & Qt::WindowMaximized);
        janela.show();
        QApplication::processEvents();
        EXPECT_TRUE(janela.isMaximized());
        janela.reject();
        EXPECT_TRUE(Guardada().endsWith(",S")) << Guardada().toStdString();
    }

    // On the second screen: moved and resized there, closed, opened again in the same place.
    Guardar("900,100,1200,800,N");
    {
        TfrmPrincipal& janela = Abrir();
        janela.RestaurarGeometria();
        EXPECT_FALSE(janela.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(janela.geometry(), QRect(900, 100, 1200, 800));
        janela.show();
        QApplication::processEvents();
        janela.setGeometry(1000, 150, 1100, 700);
        QApplication::processEvents();
        janela.reject();
    }
    EXPECT_EQ(Guardada(), "1000,150,1100,700,N");
    Reiniciar();
    {
        TfrmPrincipal& janela = Abrir();
        janela.RestaurarGeometria();
        janela.show();
        QApplication::processEvents();
        EXPECT_EQ(janela.geometry(), QRect(1000, 150, 1100, 700));
        // Maximised there: the place kept is the one it goes back to.
        janela.showMaximized();
        QApplication::processEvents();
        janela.reject();
    }
    EXPECT_EQ(Guardada(), "1000,150,1100,700,S");
    Reiniciar();
    {
        TfrmPrincipal& janela = Abrir();
        janela.RestaurarGeometria();
        janela.show();
        QApplication::processEvents();
        EXPECT_TRUE(janela.isMaximized());
        EXPECT_EQ(janela.normalGeometry(), QRect(1000, 150, 1100, 700));
        janela.hide();
    }
}

// A remembered place that would put the title bar above the screen, an edge outside it or the
// window on a screen that is gone opens inside the available area.
TEST_F(TfrmPrincipalLeiauteTest, UmLugarForaDaTelaVoltaParaDentro) {
    struct Caso {
        const char* guardada;
        QRect tela;
    };
    const Caso casos[] = {
        {"1000,-40,1100,700,N", kSegundaTelaTeste},    {"1000,500,1100,700,N", kSegundaTelaTeste},
        {"2000,100,1100,700,N", kSegundaTelaTeste},    {"1000,100,1900,1200,N", kSegundaTelaTeste},
        {"5000,3000,1100,700,N", kTelaPrincipalTeste},
    };
    for (const Caso& caso : casos) {
        Guardar(QString::fromLatin1(caso.guardada));
        TfrmPrincipal& janela = Abrir();
        janela.RestaurarGeometria();
        janela.show();
        QApplication::processEvents();
        QApplication::processEvents();
        const QRect externo = janela.frameGeometry();
        // The title bar and the left edge are always on the screen; a window smaller than the
        // screen lies wholly inside it.
        EXPECT_GE(externo.top(), caso.tela.top()) << caso.guardada;
        EXPECT_GE(externo.left(), caso.tela.left()) << caso.guardada;
        if (janela.minimumSize().width() + 4 <= caso.tela.width()) {
            EXPECT_TRUE(caso.tela.contains(externo))
                << caso.guardada << ": " << externo.x() << "," << externo.y() << " " << externo.width() << "x"
                << externo.height();
        }
        janela.hide();
    }
}

// The help window opens inside the screen even over a window that fills a small screen.
TEST_F(TfrmPrincipalLeiauteTest, AAjudaAbreDentroDaTela) {
    TfrmPrincipal& janela = Abrir();
    janela.setGeometry(2, 2, 780, 560);
    janela.show();
    QApplication::processEvents();
    janela.Acao("Ajuda")->trigger();
    QApplication::processEvents();
    auto* ajuda = janela.findChild<TfrmAjuda*>();
    ASSERT_NE(ajuda, nullptr);
    const QRect externo = ajuda->frameGeometry();
    EXPECT_TRUE(kTelaPrincipalTeste.contains(externo))
        << externo.x() << "," << externo.y() << " " << externo.width() << "x" << externo.height();
    ajuda->close();
}

// The competence dialog is wide enough for its title, and its amount field shows the largest
// amount whole.
TEST_F(TfrmPrincipalLeiauteTest, DialogoDeCompetenciaCabeOTituloEOValor) {
    TComplementosTrabalhador complementos(m_Instalacao.Banco());
    TfrmAdicionarCompetencia dialogo(complementos, 1);
    dialogo.show();
    QApplication::processEvents();
    QFont negrito = dialogo.font();
    negrito.setBold(true);
    const QFontMetrics metricas(negrito);
    // The caption, the window's icon and its buttons.
    EXPECT_GE(dialogo.width(), metricas.horizontalAdvance(dialogo.windowTitle()) + 4 * metricas.height());
    EXPECT_TRUE(
        MostraInteiro(*dialogo.EdicaoRemuneracao(),
                      EmDigitosLargos(*dialogo.EdicaoRemuneracao(),
                                      QString(TfrmAdicionarCompetencia::kDigitosInteiros, u'0') + ",00")));
    dialogo.hide();
}

// With ZORV_CAPTURAS naming a folder, writes the picture of the main window at its least size,
// a worker's financial data shown (the documentation's screenshot).
TEST_F(TfrmPrincipalLeiauteTest, CapturaNoTamanhoMinimo) {
    const QString pasta = qEnvironmentVariable("ZORV_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "ZORV_CAPTURAS not set";
    const qint64 bruno = 10000000002;
    m_Instalacao.Banco().Execute(
        "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
        "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, "
        "IC_TIPO_PNSO_ALMNA, IC_ORIGEM_SALDO_RESCISORIO, VR_SALDO_RESCISORIO) "
        "VALUES (1, ?, ?, 1, ?, 15000, 1234567.89, 'N', 'E', 98765.43)",
        {I::kEmpresaA, bruno, TValor::Data(I::kAdmissao)});
    TfrmPrincipal& janela = Abrir();
    janela.show();
    janela.resize(janela.minimumSize());
    Clicar(R::Cadastro, I::No(I::kEmpresaA, bruno));
    janela.Arvore(R::Cadastro)->expandAll();
    auto* abas = janela.FrameAtual()->findChild<QTabWidget*>("pgcCadastro");
    ASSERT_NE(abas, nullptr);
    abas->setCurrentIndex(1);
    QApplication::processEvents();
    QDir().mkpath(pasta);
    ASSERT_TRUE(janela.grab().save(pasta + "/janela-principal-minima.png"));
    janela.hide();
}

} // namespace
