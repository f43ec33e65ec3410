#pragma once

#include "weaknesspage.h"

#include "powertrace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The samples of a simulated power trace, drawn as an oscilloscope would.
class TraceView : public QWidget
{
    Q_OBJECT

public:
    explicit TraceView(QWidget *parent = nullptr);
    void setTrace(const weaknesses::PowerTrace &trace);
    QSize sizeHint() const override { return {640, 200}; }
    void render(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    weaknesses::PowerTrace trace_;
};

// A secret k, its trace by double-and-add or by the ladder, with noise the
// student can raise; the student reads the bits and types k.
class PowerTracePage : public WeaknessPage
{
    Q_OBJECT

public:
    explicit PowerTracePage(QWidget *parent = nullptr);

    QComboBox *methodBox() const { return method_; }
    QSlider *noiseSlider() const { return noise_; }
    QLineEdit *answerEdit() const { return answer_; }
    QPushButton *checkButton() const { return check_; }
    QLabel *verdictLabel() const { return verdict_; }
    TraceView *view() const { return view_; }
    std::uint32_t secret() const { return secret_; }

protected:
    void run() override;

private:
    void draw();
    void checkAnswer();

    QComboBox *method_;
    QSlider *noise_;
    QLineEdit *answer_;
    QPushButton *check_;
    QLabel *verdict_;
    TraceView *view_;
    std::uint32_t secret_ = 0;
    std::uint64_t seed_ = 1;
};
